#pragma once
// The document frame of the program's HTML exports: head with the style
// sheet CSSVorgabe, and tail. The documents are UTF-8 and declare it; the
// lines of the text-building routines are separated by a single CR.

#include <string>

// Appends the document head (document type, head with title and style
// element, "<body>"), each line followed by CR.
void AddHTMLHeader(std::string& text);
// Appends "</body>" and "</html>", each followed by CR.
void AddHTMLFooter(std::string& text);

// A text from data (a vehicle or file name) made safe for HTML: & < > " '
// become entities.
std::string HtmlEscape(const std::string& text);

// Writes a report to `pfad` atomically, its lines ended by CR LF. False with
// the German error in `fehler` when it cannot.
bool BerichtSpeichern(const std::string& pfad, const std::string& bericht, std::string& fehler);
