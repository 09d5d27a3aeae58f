// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of the viewer's page: the page's text with every character at its place in the
// document, so that the caret's position is the reader's, but with the markers the document keeps for tables
// and paragraphs turned into line ends and spaces.
#include <QString>

// Makes read-only text browsers of this program read their pages this way; once, before the first one is
// made.
void installPageAccessible();

// The document text a screen reader gets: one character for each of the document's positions.
QString readableText(const QString& documentText);
