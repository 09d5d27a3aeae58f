// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QDialog>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A read-only text browser as a screen reader sees it: a read-only document with a caret. It offers no
// editing: a text set from outside is refused.
class PageAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // widget() stays the browser given here, which browser() relies on.
    explicit PageAccessible(QTextBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    // Only the value is the page's text, trimmed; offsets of the text interface still count in the
    // untrimmed text.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? readable().trimmed() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Selection and caret: the browser's own text cursor.
    void selection(int index, int* start, int* end) const override {
        // There is at most one selection, so only index 0 names one; any other index, or no
        // selection, gives 0 to 0.
        const QTextCursor c = browser()->textCursor();
        *start = index == 0 && c.hasSelection() ? c.selectionStart() : 0;
        *end = index == 0 && c.hasSelection() ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    // With one selection at most, adding one replaces what was selected.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = browser()->textCursor();
        c.clearSelection();
        browser()->setTextCursor(c);
    }
    // A fresh cursor: anchor at start, position at end, so an end before start selects backwards;
    // both are clamped to the document.
    void setSelection(int, int start, int end) override {
        QTextCursor c(document());
        c.setPosition(clamp(start));
        c.setPosition(clamp(end), QTextCursor::KeepAnchor);
        browser()->setTextCursor(c);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    // setPosition moves the anchor along, so setting the caret also clears the selection.
    void setCursorPosition(int position) override {
        QTextCursor c = browser()->textCursor();
        c.setPosition(clamp(position));
        browser()->setTextCursor(c);
    }

    // A negative end means the end of the text; an end before start is raised to it, so start 10
    // and end 5 give an empty string.
    QString text(int start, int end) const override {
        const QString all = readable();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    // The raw text's length, as readableText replaces character for character; that keeps these
    // offsets equal to cursor positions.
    int characterCount() const override { return int(readable().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        const auto [from, to] = span(offset, type);
        *start = from;
        *end = to;
        return text(from, to);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        // The run just before the one around offset. In "ab cd" at offset 4 the word is [3, 5);
        // one before is 2, so the blank [2, 3) comes back. Before the first run: 0 to 0.
        const int before = span(offset, type).first - 1;
        if (before < 0) {
            *start = *end = 0;
            return {};
        }
        return textAtOffset(before, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        // The run starting where the one around offset ends; past the last, nothing at the text's
        // end.
        const int after = span(offset, type).second;
        if (after >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        return textAtOffset(after, type, start, end);
    }

    QRect characterRect(int offset) const override {
        QTextCursor c(document());
        c.setPosition(clamp(offset));
        const QRect r = browser()->cursorRect(c);
        // Mapped from the viewport to screen coordinates; a caret's rect may be zero wide, so it
        // is made at least one pixel each way.
        return {browser()->viewport()->mapToGlobal(r.topLeft()), r.size().expandedTo({1, 1})};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }
    // Only the start counts: the caret goes there, dropping any selection, and the browser scrolls
    // to it.
    void scrollToSubstring(int start, int) override {
        QTextCursor c(document());
        c.setPosition(clamp(start));
        browser()->setTextCursor(c);
        browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        return {};
    }

private:
    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }
    QTextDocument* document() const { return browser()->document(); }
    QString readable() const { return readableText(document()->toRawText()); }
    // Cursor positions run from 0 to characterCount() - 1: the document counts a separator past
    // its last character.
    int clamp(int position) const { return std::clamp(position, 0, document()->characterCount() - 1); }

    // The run of text of the given kind around offset, as [start, end).
    std::pair<int, int> span(int offset, QAccessible::TextBoundaryType type) const {
        const int count = characterCount();
        // To the last character, or 0 for an empty text.
        offset = std::clamp(offset, 0, std::max(count - 1, 0));
        switch (type) {
        case QAccessible::CharBoundary:
            return {offset, std::min(offset + 1, count)};
        case QAccessible::LineBoundary: {
            // A line as the page shows it, wrapped at the window's width.
            QTextCursor c(document());
            c.setPosition(clamp(offset));
            c.movePosition(QTextCursor::StartOfLine);
            const int from = c.position();
            c.movePosition(QTextCursor::EndOfLine);
            // The +1 takes in the character at the line's end, a break or the blank where it
            // wrapped, capped at the text's end.
            return {from, std::min(c.position() + 1, count)};
        }
        case QAccessible::ParagraphBoundary: {
            const QTextBlock block = document()->findBlock(offset);
            // A block's length includes its separator, so the paragraph ends just after it unless
            // the text ends first.
            return {block.position(), std::min(block.position() + block.length(), count)};
        }
        case QAccessible::NoBoundary:
            return {0, count};
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary:
        default: {
            // Searched in readable(), where frame marks count as line breaks and images as blanks.
            const QString all = readable();
            QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                         : QTextBoundaryFinder::Sentence,
                                       all);
            finder.setPosition(offset);
            // With no boundary before, toPreviousBoundary gives -1, raised to 0 below; the finder
            // is set back to offset after, as looking back moved it.
            const int from = finder.isAtBoundary() ? offset : finder.toPreviousBoundary();
            finder.setPosition(offset);
            const int to = finder.toNextBoundary();
            // With no boundary ahead, to is -1 and the run goes to the end.
            return {std::max(from, 0), to < 0 ? count : to};
        }
        }
    }
};

const QString AnnouncementName = QStringLiteral("announcement");

// Every QTextBrowser gets the page interface. Among other widgets, an announcement child becomes a
// Notification and a top-level plain window or widget that is no dialog a Window; nullptr leaves
// anything else to Qt's other factories and its defaults.
QAccessibleInterface* pageAccessible(const QString&, QObject* object) {
    if (auto* browser = qobject_cast<QTextBrowser*>(object))
        return new PageAccessible(browser);
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->objectName() == AnnouncementName && !widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // The viewer's window is a frame, where screen readers look for the title of the window they are in.
    if (widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Widget) &&
        qobject_cast<QDialog*>(widget) == nullptr)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

// One character for one, so the result keeps the input's length and its offsets stay the
// document's cursor positions.
QString readableText(const QString& documentText) {
    QString text = documentText;
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0x2029: // paragraph separator
        case 0x2028: // line separator
        case 0xFDD0: // beginning of a frame: a table, a cell
        case 0xFDD1: // end of a frame
            c = QLatin1Char('\n');
            break;
        case 0x00A0: // no-break space
        case 0xFFFC: // object replacement: an image
        case 0xFDEF: // frame separator
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return text;
}

void installPageAccessible() {
    // A function-local static runs its initializer once, so the factory is installed once however
    // often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(pageAccessible);
        return true;
    }();
    (void)installed;
}

void sayInWindow(QWidget* window, const QString& text) {
    // Screen readers speak a notification when it appears: each text appears anew in one of a few children
    // drawn as nothing, taken in turn, so that a reader that falls behind does not take one for a repeat.
    constexpr int Announcements = 4;
    // Direct children only, so the ones made before are reused and never more than four are made.
    QList<QWidget*> all = window->findChildren<QWidget*>(AnnouncementName, Qt::FindDirectChildrenOnly);
    while (all.size() < Announcements) {
        auto* announcement = new QWidget(window);
        announcement->setObjectName(AnnouncementName);
        announcement->setGeometry(0, 0, 0, 0);
        announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
        announcement->hide();
        all << announcement;
    }
    // Unset, the property reads as 0; the index goes 0, 1, 2, 3 and back to 0.
    const int next = window->property("nextAnnouncement").toInt();
    window->setProperty("nextAnnouncement", (next + 1) % Announcements);
    // All are hidden first, so the one picked appears anew and is the only one shown; its name is
    // set before it shows.
    for (QWidget* shown : all)
        shown->hide();
    all[next]->setAccessibleName(text);
    all[next]->show();
}
