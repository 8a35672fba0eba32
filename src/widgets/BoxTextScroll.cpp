/*
 * Measures a message box's wrapped text against its screen and, only when the text is taller than
 * MOST_OF_SCREEN of the available height, moves the text label out of the box's grid into a
 * frameless scroll area. The area goes into the label's old cell, so the buttons below it stay on
 * the screen.
 */
#include "BoxTextScroll.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

void BoxTextScroll::fitToScreen(QMessageBox & box) {
	// the text label QMessageBox lays out in its grid
	QLabel * label = box.findChild<QLabel *>("qt_msgbox_label");
	QGridLayout * grid = qobject_cast<QGridLayout *>(box.layout());
	QScreen * screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
	// Without the label, a grid layout or any screen there is nothing to measure or move, and the
	// box is left as it is.
	if (label == nullptr || grid == nullptr || screen == nullptr)
		return;
	const int most = int(screen->availableGeometry().height() * MOST_OF_SCREEN);
	// the width QMessageBox wraps a long text at
	const int width = qMin(screen->availableGeometry().width() / 2, 500);
	label->setWordWrap(true);
	const int textHeight = label->heightForWidth(width);
	if (textHeight <= most)
		return;
	// The label's cell and spans are read before removeWidget, which forgets them, so that the
	// scroll area takes exactly that cell.
	const int at = grid->indexOf(label);
	int row = 0, column = 0, rows = 1, columns = 1;
	grid->getItemPosition(at, &row, &column, &rows, &columns);
	grid->removeWidget(label);
	QScrollArea * area = new QScrollArea(&box);
	area->setObjectName("textScroll");
	area->setFrameShape(QFrame::NoFrame);
	area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	area->setWidgetResizable(true);
	// a gap between the text and the scroll bar
	const int gap = label->fontMetrics().averageCharWidth();
	label->setContentsMargins(0, 0, gap, 0);
	area->setWidget(label);
	area->setMinimumSize(width + gap + area->verticalScrollBar()->sizeHint().width(), most);
	area->setMaximumHeight(most);
	grid->addWidget(area, row, column, rows, columns);
}
