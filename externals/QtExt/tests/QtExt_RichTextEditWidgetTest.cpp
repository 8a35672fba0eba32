/*
 * Tests of RichTextEditWidget, each driving its actions, slots or editor and reading the result
 * back from the document or from the widget's controls. Covered are character formats, a font size
 * typed in the user's number format, list styles and their undo, alignment, control updates on
 * format change, HTML export, stored fragment markers, paste, a cancelled colour dialog and
 * editingFinished. The fixture owns one widget and keeps a pointer to its SignalingTextEdit, and
 * every helper works on that editor's document. Each test sets its own text first, so no test
 * depends on the order the tests run in.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QFocusEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTimer>
#include <QtTest>

#include <QtExt_RichTextEditWidget.h>
#include <QtExt_SignalingTextEdit.h>
#include <QtExt_UserNumber.h>

using QtExt::RichTextEditWidget;

namespace {

class RichTextEditTest : public ::testing::Test {
protected:
	RichTextEditTest() { m_edit = m_widget.textEdit(); }

	// The anchor goes to from and the position to to, so characters from to to-1 are selected;
	// from equal to to gives a bare cursor, which is how placeCursor works.
	void select(int from, int to) {
		QTextCursor c(m_edit->document());
		c.setPosition(from);
		c.setPosition(to, QTextCursor::KeepAnchor);
		m_edit->setTextCursor(c);
	}
	void placeCursor(int pos) { select(pos, pos); }
	// The cursor is set one past pos, so formatAt(2) reads the format of character 2 ('l' in
	// "hello").
	QTextCharFormat formatAt(int pos) {
		QTextCursor c(m_edit->document());
		c.setPosition(pos + 1);		// the format of the character before the cursor
		return c.charFormat();
	}
	QTextList * listAtCursor() { return m_edit->textCursor().currentList(); }

	RichTextEditWidget			m_widget;
	QtExt::SignalingTextEdit *	m_edit;
};

} // namespace


// In "hello brave world", select(2, 8) covers "llo br", so characters 2 to 7 turn bold while 1 and
// 8 stay normal.
TEST_F(RichTextEditTest, characterFormatsMergeIntoSelectionOrWord) {
	m_edit->setPlainText("hello brave world");
	// a selection across two words
	select(2, 8);
	m_widget.action(RichTextEditWidget::Bold)->trigger();
	EXPECT_EQ(formatAt(1).fontWeight(), QFont::Normal);
	EXPECT_EQ(formatAt(2).fontWeight(), QFont::Bold);
	EXPECT_EQ(formatAt(7).fontWeight(), QFont::Bold);
	EXPECT_EQ(formatAt(8).fontWeight(), QFont::Normal);

	// no selection: the word under the cursor, only that word
	placeCursor(14);
	m_widget.action(RichTextEditWidget::Italic)->trigger();
	for (int pos : { 12, 16 })
		EXPECT_TRUE(formatAt(pos).fontItalic()) << pos;
	for (int pos : { 0, 6, 10 })
		EXPECT_FALSE(formatAt(pos).fontItalic()) << pos;
	placeCursor(1);
	m_widget.action(RichTextEditWidget::Underline)->trigger();
	EXPECT_TRUE(formatAt(0).fontUnderline());
	EXPECT_FALSE(formatAt(6).fontUnderline());

	// toggling off again
	select(2, 8);
	// The action is checked first, so trigger() toggles it off and the selection loses its bold.
	m_widget.action(RichTextEditWidget::Bold)->setChecked(true);
	m_widget.action(RichTextEditWidget::Bold)->trigger();
	EXPECT_EQ(formatAt(3).fontWeight(), QFont::Normal);

	placeCursor(8);
	m_widget.textSize("17");
	EXPECT_EQ(formatAt(8).fontPointSize(), 17.0);
	// A size of 0 and a text that is no number are both refused, leaving the 17 set before.
	m_widget.textSize("0");
	m_widget.textSize("abc");
	EXPECT_EQ(formatAt(8).fontPointSize(), 17.0);
	// With the cursor at 8, inside "brave", only that word takes the family, so character 0 keeps
	// its own.
	m_widget.textFamily("DejaVu Serif");
	EXPECT_EQ(formatAt(8).fontFamily(), QString("DejaVu Serif"));
	EXPECT_NE(formatAt(0).fontFamily(), QString("DejaVu Serif"));
}


// the size box is typed into: its text reads as the user's numbers do, in either number format,
// and the box goes on showing the size taken (not one cut to whole points, taken back at once)
TEST_F(RichTextEditTest, typedFontSizeReadsInTheUsersNumberFormat) {
	struct Case { QLocale::Language language; const char * typed; double size; };
	const Case cases[] = {
		{ QLocale::English, "10.5", 10.5 },
		{ QLocale::German, "10,5", 10.5 },
		{ QLocale::German, "13.5", 13.5 },
		{ QLocale::English, "abc", 0 },		// refused: the size stays
		{ QLocale::German, "-4", 0 },
	};
	// The default locale is saved here and restored at the end, so the cases' locales don't reach
	// later tests.
	const QLocale saved;
	QComboBox * box = m_widget.findChild<QComboBox *>("comboBoxSize");
	ASSERT_NE(box, nullptr);
	// The widget is shown so the size box can take focus and the key clicks.
	m_widget.show();
	for (const Case & c : cases) {
		QLocale::setDefault(QLocale(c.language));
		m_edit->setPlainText("hello");
		placeCursor(2);
		const double before = formatAt(2).fontPointSize();
		box->lineEdit()->clear();
		box->setFocus();
		QTest::keyClicks(box->lineEdit(), c.typed);
		QTest::keyClick(box->lineEdit(), Qt::Key_Return);
		// A case with size 0 is a refused entry: the format must keep the size it had before
		// typing.
		const double expected = c.size > 0 ? c.size : before;
		EXPECT_EQ(formatAt(2).fontPointSize(), expected) << c.typed;
		double shown = 0;
		if (c.size > 0) {
			// The box must show the size taken, read back in the current number format, so 10.5 is
			// not shown as 10 or 11.
			EXPECT_TRUE(QtExt::readUserNumber(box->currentText(), shown) && shown == c.size)
				<< c.typed << " shown as " << box->currentText().toStdString();
		}
	}
	QLocale::setDefault(saved);
}


TEST_F(RichTextEditTest, listStyles) {
	struct Case { int index; QTextListFormat::Style style; };
	// Indexes 1 to 8 map to the eight styles in turn; 9 and -2 fall outside and still give a disc
	// list.
	const Case cases[] = {
		{ 1, QTextListFormat::ListDisc }, { 2, QTextListFormat::ListCircle },
		{ 3, QTextListFormat::ListSquare }, { 4, QTextListFormat::ListDecimal },
		{ 5, QTextListFormat::ListLowerAlpha }, { 6, QTextListFormat::ListUpperAlpha },
		{ 7, QTextListFormat::ListLowerRoman }, { 8, QTextListFormat::ListUpperRoman },
		{ 9, QTextListFormat::ListDisc }, { -2, QTextListFormat::ListDisc },
	};
	for (const Case & c : cases) {
		m_edit->setPlainText("first\nsecond");
		// Position 8 is in "second" (the text after the newline at 5), so only the second block
		// joins the list.
		placeCursor(8);
		m_widget.textStyle(c.index);
		QTextList * list = listAtCursor();
		ASSERT_NE(list, nullptr) << c.index;
		EXPECT_EQ(list->format().style(), c.style) << c.index;
		EXPECT_EQ(list->count(), 1) << c.index;
		EXPECT_EQ(m_edit->document()->firstBlock().textList(), nullptr) << c.index;

		// a second style on a listed block keeps the list's indent
		const int indent = list->format().indent();
		m_widget.textStyle(4);
		ASSERT_NE(listAtCursor(), nullptr);
		EXPECT_EQ(listAtCursor()->format().indent(), indent) << c.index;
		EXPECT_EQ(listAtCursor()->format().style(), QTextListFormat::ListDecimal) << c.index;

		// Style 0 takes the block out of its list again.
		m_widget.textStyle(0);
		EXPECT_EQ(listAtCursor(), nullptr) << c.index;
	}
}


TEST_F(RichTextEditTest, oneUndoRemovesANewList) {
	m_edit->setPlainText("item");
	// The undo stack is cleared so that the list is the only step there, and one undo must take
	// back both list and indent.
	m_edit->document()->clearUndoRedoStacks();
	placeCursor(2);
	m_widget.textStyle(3);
	ASSERT_NE(listAtCursor(), nullptr);
	EXPECT_TRUE(m_widget.action(RichTextEditWidget::Undo)->isEnabled());
	m_widget.undo();
	EXPECT_EQ(m_edit->document()->firstBlock().textList(), nullptr);
	EXPECT_EQ(m_edit->document()->firstBlock().blockFormat().indent(), 0);
	m_widget.redo();
	EXPECT_NE(m_edit->document()->firstBlock().textList(), nullptr);
}


TEST_F(RichTextEditTest, alignmentActionsFollowTheCursor) {
	// Offsets: "left" 0-3, "centre" 5-10, "right" 12-16, "justified" 18-26; each case's position
	// falls in its own paragraph.
	m_edit->setPlainText("left\ncentre\nright\njustified");
	struct Case { int pos; RichTextEditWidget::ActionId action; Qt::Alignment expected; };
	const Case cases[] = {
		{ 7, RichTextEditWidget::AlignCenter, Qt::AlignHCenter },
		{ 13, RichTextEditWidget::AlignRight, Qt::AlignRight | Qt::AlignAbsolute },
		{ 20, RichTextEditWidget::AlignJustify, Qt::AlignJustify },
		{ 1, RichTextEditWidget::AlignLeft, Qt::AlignLeft | Qt::AlignAbsolute },
	};
	for (const Case & c : cases) {
		placeCursor(c.pos);
		m_widget.action(c.action)->trigger();
		EXPECT_EQ(m_edit->alignment(), c.expected) << c.pos;
	}
	// moving the cursor through the paragraphs checks their action
	for (const Case & c : cases) {
		// Going to 0 first makes each placement a cursor move into the paragraph, and the checked
		// action must follow it.
		placeCursor(0);
		placeCursor(c.pos);
		EXPECT_TRUE(m_widget.action(c.action)->isChecked()) << c.pos;
	}
	// a foreign action is ignored
	QAction other("other", nullptr);
	placeCursor(7);
	m_widget.textAlign(&other);
	EXPECT_EQ(m_edit->alignment(), Qt::AlignHCenter);
}


TEST_F(RichTextEditTest, formatChangeUpdatesControls) {
	m_edit->setPlainText("text");
	placeCursor(2);
	QTextCharFormat fmt;
	fmt.setFontFamily("DejaVu Serif");
	fmt.setFontPointSize(14);
	fmt.setFontWeight(QFont::Bold);
	fmt.setFontItalic(true);
	fmt.setForeground(QColor(Qt::blue));
	// The format is merged on the editor directly, not through the widget, so the controls must
	// pick it up from the editor's format change.
	m_edit->mergeCurrentCharFormat(fmt);

	auto * family = m_widget.findChild<QComboBox *>("comboBoxFamily");
	auto * size = m_widget.findChild<QComboBox *>("comboBoxSize");
	ASSERT_TRUE(family && size);
	EXPECT_EQ(family->currentText(), QString("DejaVu Serif"));
	EXPECT_EQ(size->currentText(), QString("14"));
	EXPECT_TRUE(m_widget.action(RichTextEditWidget::Bold)->isChecked());
	EXPECT_TRUE(m_widget.action(RichTextEditWidget::Italic)->isChecked());
	EXPECT_FALSE(m_widget.action(RichTextEditWidget::Underline)->isChecked());
	// The colour action's icon is filled with the current colour; its centre pixel is checked.
	const QImage icon = m_widget.action(RichTextEditWidget::Color)->icon().pixmap(16, 16).toImage();
	EXPECT_EQ(QColor(icon.pixel(8, 8)), QColor(Qt::blue));

	QTextCharFormat plain;
	plain.setFontWeight(QFont::Normal);
	plain.setFontUnderline(true);
	// A later merge turns bold off and underline on, and the checked states follow both.
	m_edit->mergeCurrentCharFormat(plain);
	EXPECT_FALSE(m_widget.action(RichTextEditWidget::Bold)->isChecked());
	EXPECT_TRUE(m_widget.action(RichTextEditWidget::Underline)->isChecked());
}


TEST_F(RichTextEditTest, toHtmlGivesTheBodyContentOnly) {
	m_widget.setHtml("<p>first <b>bold</b></p><p>second</p>");
	const QString html = m_widget.toHtml();
	for (const char * tag : { "<html", "<head", "<body", "</body>", "</html>", "<!DOCTYPE" })
		EXPECT_FALSE(html.contains(tag, Qt::CaseInsensitive)) << tag;
	EXPECT_TRUE(html.contains("first"));
	EXPECT_TRUE(html.contains("second"));
	// Bold may be written as weight 600 or 700 depending on the Qt version's HTML output.
	EXPECT_TRUE(html.contains("font-weight:600") || html.contains("font-weight:700")) << html.toStdString();

	// what comes back reads as the same document
	RichTextEditWidget other;
	other.setHtml(html);
	EXPECT_EQ(other.textEdit()->toPlainText(), m_edit->toPlainText());
}


// Stored html holding clipboard fragment markers (as many programs store pasted html): every word
// is shown and written back, not only what lies between the markers.
TEST_F(RichTextEditTest, storedTextWithFragmentMarkersKeepsEveryWord) {
	// The markers come in three arrangements: around the middle paragraph, with no end marker, and
	// in reverse order.
	const char * stored[] = {
		"<p>before</p><!--StartFragment--><p>inside</p><!--EndFragment--><p>after</p>",
		"<p>before</p><!--StartFragment--><p>inside after</p>",
		"<p>before inside</p><!--EndFragment--><p>after</p><!--StartFragment-->",
	};
	for (const char * html : stored) {
		SCOPED_TRACE(html);
		m_widget.setHtml(html);
		const QString shown = m_edit->toPlainText();
		for (const char * word : { "before", "inside", "after" })
			EXPECT_TRUE(shown.contains(word)) << shown.toStdString();
		RichTextEditWidget other;
		// Writing back and reading again must keep every word as well.
		other.setHtml(m_widget.toHtml());
		EXPECT_EQ(other.textEdit()->toPlainText(), shown);
	}
}


TEST_F(RichTextEditTest, pasteFollowsTheClipboard) {
	QClipboard * clipboard = QApplication::clipboard();
	// An empty mime object leaves nothing to paste, so the action is disabled; setting text
	// enables it.
	clipboard->setMimeData(new QMimeData);
	EXPECT_FALSE(m_widget.action(RichTextEditWidget::Paste)->isEnabled());
	clipboard->setText("pasted");
	EXPECT_TRUE(m_widget.action(RichTextEditWidget::Paste)->isEnabled());

	m_edit->setPlainText("x");
	placeCursor(1);
	m_widget.action(RichTextEditWidget::Paste)->trigger();
	EXPECT_EQ(m_edit->toPlainText(), QString("xpasted"));
	// The clipboard is emptied so later tests start without pasted text.
	clipboard->clear();
}


TEST_F(RichTextEditTest, cancelledColourDialogChangesNothing) {
	m_edit->setPlainText("colour");
	placeCursor(3);
	const QColor before = formatAt(2).foreground().color();
	const qint64 iconKey = m_widget.action(RichTextEditWidget::Color)->icon().cacheKey();

	bool dialogSeen = false;
	// Every 10 ms the timer looks for a modal colour dialog and rejects it; it fires inside the
	// dialog's event loop while trigger() waits.
	QTimer timer;
	timer.setInterval(10);
	QObject::connect(&timer, &QTimer::timeout, [&]() {
		if (auto * dlg = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
			dialogSeen = true;
			dlg->reject();
		}
	});
	timer.start();
	m_widget.action(RichTextEditWidget::Color)->trigger();
	timer.stop();

	EXPECT_TRUE(dialogSeen);
	EXPECT_EQ(formatAt(2).foreground().color(), before);
	// An unchanged cache key shows the icon was not replaced.
	EXPECT_EQ(m_widget.action(RichTextEditWidget::Color)->icon().cacheKey(), iconKey);
}


TEST_F(RichTextEditTest, editingFinishedWhenFocusLeavesAfterAChange) {
	QSignalSpy spy(&m_widget, &RichTextEditWidget::editingFinished);
	QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
	m_edit->document()->setModified(false);
	// A first focus-out takes any change made while the editor was set up; the counts below are
	// measured from here.
	QApplication::sendEvent(m_edit, &out);
	const int initial = spy.count();		// setting up the editor may count as a change

	QApplication::sendEvent(m_edit, &out);
	// Leaving without a change since the last focus-out emits nothing.
	EXPECT_EQ(spy.count(), initial);

	m_edit->insertPlainText("typed");
	QApplication::sendEvent(m_edit, &out);
	EXPECT_EQ(spy.count(), initial + 1);
	// The change was reported once; leaving again without a new change emits nothing more.
	QApplication::sendEvent(m_edit, &out);
	EXPECT_EQ(spy.count(), initial + 1);
}
