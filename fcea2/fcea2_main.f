C FCEA2: the chemical-equilibrium program the engine calculators start,
C built from the equilibrium core (py_cea) and its data files.
C
C It reads the problem name from standard input, solves "<name>.inp" in
C the working folder and writes "<name>.plt": a label line, then one row
C per point of the rocket problem (chamber, throat, exit), each with the
C quantities of the input's "plot" request in SI units.
C
C The core writes its rows with five significant digits and cannot fill
C the pressure "p" when "pip" (chamber pressure / pressure) is requested
C too, since its name match takes "pip" for "p". This main rewrites the
C file from the core's full-precision values and fills "p" from the
C chamber pressure and "pip".
      PROGRAM FCEA2
      IMPLICIT NONE
      INCLUDE 'py_cea.inc'
      CHARACTER*200 name, myfile, pltnam
      CHARACTER*400 line
      CHARACTER*196 prefix
      INTEGER i, j, n, m, ios, mp, mpip, ld
C
      name = ' '
      READ (*,'(A)',IOSTAT=ios) name
      IF ( ios.NE.0 ) name = ' '
      name = ADJUSTL(name)
      IF ( name.EQ.' ' ) CALL EXIT(1)
      prefix = ' '
      myfile = TRIM(name)//'.inp'
      NLinesSet = 0
      CALL py_cea(prefix,myfile,0,1)
C
C The core names the result after the input up to its first "."; it
C writes nothing when the problem could not be solved.
      ld = INDEX(myfile,'.') - 1
      pltnam = myfile(1:ld)//'.plt'
      OPEN (20,FILE=pltnam,STATUS='old',IOSTAT=ios)
      IF ( ios.NE.0 ) CALL EXIT(2)
      n = 0
      m = 0
      DO
        READ (20,'(A)',IOSTAT=ios) line
        IF ( ios.NE.0 ) EXIT
        IF ( line.NE.' ' ) THEN
          n = n + 1
          m = MAX(m,(LEN_TRIM(line)-1)/12)
        ENDIF
      ENDDO
      CLOSE (20)
      n = MIN(n,500)
      m = MIN(m,20)
C
C Rows and columns as the core wrote them, values from its table.
      mp = 0
      mpip = 0
      DO j = 1,m
        IF ( Pltvar(j).EQ.'p' ) mp = j
        IF ( Pltvar(j).EQ.'pip' ) mpip = j
      ENDDO
      OPEN (20,FILE=pltnam,STATUS='replace',IOSTAT=ios)
      IF ( ios.NE.0 ) CALL EXIT(3)
      WRITE (20,'(A,20(1X,A14))') '#',(ADJUSTR(Pltvar(j)(1:14)),j=1,m)
      DO i = 1,n
        IF ( mp.GT.0.AND.mpip.GT.0 ) THEN
          IF ( Pltout(i,mp).EQ.0.D0.AND.Pltout(i,mpip).GT.0.D0 )
     &      Pltout(i,mp) = P(1)/Pltout(i,mpip)
        ENDIF
        WRITE (20,'(1X,1P,20E15.7)') (Pltout(i,j),j=1,m)
      ENDDO
      CLOSE (20)
      END
