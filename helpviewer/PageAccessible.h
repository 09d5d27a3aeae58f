// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of the viewer: its window a frame named by its title, and the page a read-only
// document that cannot be edited from outside, its text with every character at its place in the document,
// so that the caret's position is the reader's, but with the markers the document keeps for tables and
// paragraphs turned into line ends and spaces.
#include <QString>

class QWidget;

// Makes the viewer's windows and read-only text browsers read this way; once, before the first one is made.
void installPageAccessible();

// Tells a screen reader something that has no text of its own on the screen, as a notification that appears
// in window.
void sayInWindow(QWidget* window, const QString& text);

// The document text a screen reader gets: one character for each of the document's positions.
QString readableText(const QString& documentText);
