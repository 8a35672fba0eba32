/*
 * Wraps a rich text edit with a toolbar and font boxes built from the designer form. Each control
 * is connected to a slot that turns its choice into a character, block or list format and applies
 * it to the selection or the word under the cursor. In the other direction, the edit's format,
 * cursor and clipboard signals call fontChanged(), colorChanged(), alignmentChanged() and
 * clipboardDataChanged() to show the state at the cursor. The constructor calls them once at its
 * end so the controls match the edit before any signal arrives.
 */
#include "QtExt_RichTextEditWidget.h"
#include "ui_QtExt_RichTextEditWidget.h"

#include "QtExt_TextFrame.h"
#include "QtExt_UserNumber.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMimeData>
#include <QPixmap>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>

namespace QtExt {

RichTextEditWidget::RichTextEditWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::RichTextEditWidget),
	m_toolBar(new QToolBar(this)),
	m_alignGroup(new QActionGroup(this))
{
	m_ui->setupUi(this);
	// The toolbar goes above the form's own widgets, at index 0 of its vertical layout.
	m_ui->verticalLayout->insertWidget(0, m_toolBar);

	m_toolBar->addAction(m_ui->actionUndo);
	m_toolBar->addAction(m_ui->actionRedo);
	m_toolBar->addSeparator();
	m_toolBar->addAction(m_ui->actionCut);
	m_toolBar->addAction(m_ui->actionCopy);
	m_toolBar->addAction(m_ui->actionPaste);
	m_toolBar->addSeparator();
	m_toolBar->addAction(m_ui->actionTextBold);
	m_toolBar->addAction(m_ui->actionTextItalic);
	m_toolBar->addAction(m_ui->actionTextUnderline);
	m_toolBar->addAction(m_ui->actionTextColor);
	m_toolBar->addSeparator();
	for (QAction * a : { m_ui->actionAlignLeft, m_ui->actionAlignCenter, m_ui->actionAlignRight,
						 m_ui->actionAlignJustify })
	{
		// In the action group the four alignments exclude each other, and the group's single
		// triggered signal reaches textAlign() with the action that fired.
		m_alignGroup->addAction(a);
		m_toolBar->addAction(a);
	}

	QFont bold;
	bold.setBold(true);
	m_ui->actionTextBold->setFont(bold);
	QFont italic;
	italic.setItalic(true);
	m_ui->actionTextItalic->setFont(italic);
	QFont underline;
	underline.setUnderline(true);
	m_ui->actionTextUnderline->setFont(underline);

	m_ui->comboBoxFamily->addItems(QFontDatabase().families());
	// Only the standard sizes are listed; other sizes are typed into the box and reach textSize()
	// as text.
	for (int size : QFontDatabase::standardSizes())
		m_ui->comboBoxSize->addItem(QString::number(size));

	SignalingTextEdit * edit = m_ui->textEdit;
	connect(m_ui->actionTextBold, &QAction::triggered, this, &RichTextEditWidget::textBold);
	connect(m_ui->actionTextItalic, &QAction::triggered, this, &RichTextEditWidget::textItalic);
	connect(m_ui->actionTextUnderline, &QAction::triggered, this, &RichTextEditWidget::textUnderline);
	connect(m_ui->actionTextColor, &QAction::triggered, this, &RichTextEditWidget::textColor);
	connect(m_alignGroup, &QActionGroup::triggered, this, &RichTextEditWidget::textAlign);
	connect(m_ui->actionUndo, &QAction::triggered, this, &RichTextEditWidget::undo);
	connect(m_ui->actionRedo, &QAction::triggered, this, &RichTextEditWidget::redo);
	connect(m_ui->actionCut, &QAction::triggered, this, &RichTextEditWidget::cut);
	connect(m_ui->actionCopy, &QAction::triggered, this, &RichTextEditWidget::copy);
	connect(m_ui->actionPaste, &QAction::triggered, this, &RichTextEditWidget::paste);
	connect(m_ui->comboBoxStyle, QOverload<int>::of(&QComboBox::activated), this, &RichTextEditWidget::textStyle);
	connect(m_ui->comboBoxFamily, &QComboBox::textActivated, this, &RichTextEditWidget::textFamily);
	connect(m_ui->comboBoxSize, &QComboBox::textActivated, this, &RichTextEditWidget::textSize);

	connect(edit, &QTextEdit::currentCharFormatChanged, this, &RichTextEditWidget::currentCharFormatChanged);
	connect(edit, &QTextEdit::cursorPositionChanged, this, &RichTextEditWidget::cursorPositionChanged);
	connect(edit, &QTextEdit::undoAvailable, m_ui->actionUndo, &QAction::setEnabled);
	connect(edit, &QTextEdit::redoAvailable, m_ui->actionRedo, &QAction::setEnabled);
	// Cut and copy follow copyAvailable, so they are enabled only while the edit has a selection.
	connect(edit, &QTextEdit::copyAvailable, m_ui->actionCut, &QAction::setEnabled);
	connect(edit, &QTextEdit::copyAvailable, m_ui->actionCopy, &QAction::setEnabled);
	connect(edit, &SignalingTextEdit::editingFinished, this, &RichTextEditWidget::editingFinished);
	connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &RichTextEditWidget::clipboardDataChanged);

	// The edit reports undo, redo and copy availability only when it changes, so these actions
	// start disabled to match an empty history and no selection.
	m_ui->actionUndo->setEnabled(false);
	m_ui->actionRedo->setEnabled(false);
	m_ui->actionCut->setEnabled(false);
	m_ui->actionCopy->setEnabled(false);
	fontChanged(edit->font());
	colorChanged(edit->textColor());
	alignmentChanged(edit->alignment());
	clipboardDataChanged();
}


// Only the form struct is deleted here; the toolbar and action group are children of this widget
// and are destroyed with it.
RichTextEditWidget::~RichTextEditWidget() {
	delete m_ui;
}


QString RichTextEditWidget::toHtml() const {
	QString html = m_ui->textEdit->toHtml();
	// Keeps only what lies between the body tag and the last closing body tag. For example,
	// "<!DOCTYPE ...><html><head>...</head><body style=...><p>Hi</p></body></html>" gives
	// "<p>Hi</p>". Without a body tag, the text from <html> on is returned; without a closing tag,
	// everything after the body tag is returned.
	const int start = html.indexOf(QLatin1String("<html>"));
	if (start > 0)
		html.remove(0, start);
	const int body = html.indexOf(QLatin1String("<body"));
	if (body < 0)
		return html;
	const int begin = html.indexOf(QLatin1Char('>'), body) + 1;
	const int end = html.lastIndexOf(QLatin1String("</body>"));
	if (begin <= 0 || end < begin)
		return html.mid(begin);
	return html.mid(begin, end - begin);
}


void RichTextEditWidget::setHtml(const QString & html) {
	// all of the stored text, not only what lies between clipboard fragment markers
	m_ui->textEdit->setHtml(TextFrame::wholeHtml(html));
}


SignalingTextEdit * RichTextEditWidget::textEdit() const {
	return m_ui->textEdit;
}


// Gives callers the form's action for each id, so the same actions can be placed elsewhere; an id
// outside the enum gives null.
QAction * RichTextEditWidget::action(ActionId id) const {
	switch (id) {
		case Bold: return m_ui->actionTextBold;
		case Italic: return m_ui->actionTextItalic;
		case Underline: return m_ui->actionTextUnderline;
		case Color: return m_ui->actionTextColor;
		case AlignLeft: return m_ui->actionAlignLeft;
		case AlignCenter: return m_ui->actionAlignCenter;
		case AlignRight: return m_ui->actionAlignRight;
		case AlignJustify: return m_ui->actionAlignJustify;
		case Undo: return m_ui->actionUndo;
		case Redo: return m_ui->actionRedo;
		case Cut: return m_ui->actionCut;
		case Copy: return m_ui->actionCopy;
		case Paste: return m_ui->actionPaste;
	}
	return nullptr;
}


void RichTextEditWidget::textBold() {
	QTextCharFormat fmt;
	// QAction toggles a checkable action before emitting triggered, so its checked state is
	// already the weight to apply.
	fmt.setFontWeight(m_ui->actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textUnderline() {
	QTextCharFormat fmt;
	fmt.setFontUnderline(m_ui->actionTextUnderline->isChecked());
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textItalic() {
	QTextCharFormat fmt;
	fmt.setFontItalic(m_ui->actionTextItalic->isChecked());
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textFamily(const QString & family) {
	QTextCharFormat fmt;
	fmt.setFontFamily(family);
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textSize(const QString & pointSize) {
	// typed into the size box: read as every number the user types ("10,5" under German)
	double size = 0;
	// A size that does not read as a number, or is zero or negative, changes nothing.
	if (readUserNumber(pointSize, size) && size > 0) {
		QTextCharFormat fmt;
		fmt.setFontPointSize(size);
		mergeFormatOnWordOrSelection(fmt);
	}
}


void RichTextEditWidget::textStyle(int styleIndex) {
	QTextCursor cursor = m_ui->textEdit->textCursor();
	if (styleIndex == 0) {
		// merging a format with object index -1 would change nothing (the index is
		// cleared, not set), so the block's own format is replaced without it
		QTextBlockFormat bfmt = cursor.blockFormat();
		bfmt.setObjectIndex(-1);
		cursor.setBlockFormat(bfmt);
		return;
	}

	static const QTextListFormat::Style STYLES[] = {
		QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare,
		QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
		QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman
	};
	// Indexes 1 to 8 pick from STYLES, so 4 gives ListDecimal; any other index falls back to a
	// disc list.
	const QTextListFormat::Style style = (styleIndex >= 1 && styleIndex <= 8) ? STYLES[styleIndex - 1]
																			   : QTextListFormat::ListDisc;
	// One edit block makes the indent change and the new list a single undo step.
	cursor.beginEditBlock();
	QTextBlockFormat blockFmt = cursor.blockFormat();
	QTextListFormat listFmt;
	if (cursor.currentList() != nullptr) {
		listFmt = cursor.currentList()->format();
	}
	else {
		// Outside a list, the block's indent moves into the list: a block indented 1 becomes a
		// list indented 2 with block indent 0, so it is not indented twice.
		listFmt.setIndent(blockFmt.indent() + 1);
		blockFmt.setIndent(0);
		cursor.setBlockFormat(blockFmt);
	}
	listFmt.setStyle(style);
	cursor.createList(listFmt);
	cursor.endEditBlock();
}


void RichTextEditWidget::textColor() {
	// A cancelled dialog gives an invalid colour and leaves the text unchanged.
	const QColor col = QColorDialog::getColor(m_ui->textEdit->textColor(), this, QString());
	if (!col.isValid())
		return;
	QTextCharFormat fmt;
	fmt.setForeground(col);
	mergeFormatOnWordOrSelection(fmt);
	colorChanged(col);
}


void RichTextEditWidget::textAlign(QAction * action) {
	// Left and right carry AlignAbsolute so they stay left and right in right-to-left text instead
	// of being mirrored.
	if (action == m_ui->actionAlignLeft)
		m_ui->textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
	else if (action == m_ui->actionAlignCenter)
		m_ui->textEdit->setAlignment(Qt::AlignHCenter);
	else if (action == m_ui->actionAlignRight)
		m_ui->textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
	else if (action == m_ui->actionAlignJustify)
		m_ui->textEdit->setAlignment(Qt::AlignJustify);
}


void RichTextEditWidget::currentCharFormatChanged(const QTextCharFormat & format) {
	fontChanged(format.font());
	colorChanged(format.foreground().color());
}


void RichTextEditWidget::cursorPositionChanged() {
	alignmentChanged(m_ui->textEdit->alignment());
}


void RichTextEditWidget::clipboardDataChanged() {
	// Paste is enabled only while the clipboard holds text; without clipboard data the action
	// keeps its state.
	if (const QMimeData * md = QApplication::clipboard()->mimeData())
		m_ui->actionPaste->setEnabled(md->hasText());
}


void RichTextEditWidget::undo() {
	m_ui->textEdit->undo();
}


void RichTextEditWidget::redo() {
	m_ui->textEdit->redo();
}


void RichTextEditWidget::cut() {
	m_ui->textEdit->cut();
}


void RichTextEditWidget::copy() {
	m_ui->textEdit->copy();
}


void RichTextEditWidget::paste() {
	m_ui->textEdit->paste();
}


void RichTextEditWidget::changeEvent(QEvent * event) {
	QWidget::changeEvent(event);
	// The base handler runs first; on a language change the form's texts are then translated
	// again.
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}


void RichTextEditWidget::mergeFormatOnWordOrSelection(const QTextCharFormat & format) {
	QTextCursor cursor = m_ui->textEdit->textCursor();
	// Without a selection, the word under the cursor takes the format. This cursor is a copy, so
	// the edit's visible selection does not change.
	if (!cursor.hasSelection())
		cursor.select(QTextCursor::WordUnderCursor);
	cursor.mergeCharFormat(format);
	// The format is also merged into the edit's current format, so text typed next carries it even
	// where the cursor is in no word.
	m_ui->textEdit->mergeCurrentCharFormat(format);
}


void RichTextEditWidget::fontChanged(const QFont & font) {
	// A family that is not in the list gives -1, which clears the box's choice.
	const int family = m_ui->comboBoxFamily->findText(QFontInfo(font).family(),
													  Qt::MatchExactly | Qt::MatchCaseSensitive);
	m_ui->comboBoxFamily->setCurrentIndex(family);
	// the size as typed sizes read ("10,5" under German); a size cut to whole points would be
	// taken back as the new size
	const QString shown = font.pointSizeF() > 0 ? formatUserNumber(font.pointSizeF()) : QString();
	const int size = m_ui->comboBoxSize->findText(shown);
	// A listed size is selected, and a font with no point size clears the choice; an unlisted size
	// such as 10.5 is shown as edit text.
	if (size >= 0 || shown.isEmpty())
		m_ui->comboBoxSize->setCurrentIndex(size);
	else
		m_ui->comboBoxSize->setEditText(shown);
	m_ui->actionTextBold->setChecked(font.bold());
	m_ui->actionTextItalic->setChecked(font.italic());
	m_ui->actionTextUnderline->setChecked(font.underline());
}


void RichTextEditWidget::colorChanged(const QColor & color) {
	QPixmap pix(16, 16);
	pix.fill(color);
	m_ui->actionTextColor->setIcon(pix);
}


void RichTextEditWidget::alignmentChanged(Qt::Alignment alignment) {
	// Checks run left, centre, right, justify in that order. The group is exclusive, so checking
	// one unchecks the others; an alignment with none of these bits leaves the buttons as they
	// were.
	if (alignment & Qt::AlignLeft)
		m_ui->actionAlignLeft->setChecked(true);
	else if (alignment & Qt::AlignHCenter)
		m_ui->actionAlignCenter->setChecked(true);
	else if (alignment & Qt::AlignRight)
		m_ui->actionAlignRight->setChecked(true);
	else if (alignment & Qt::AlignJustify)
		m_ui->actionAlignJustify->setChecked(true);
}

} // namespace QtExt
