// The main window and the boxes it opens on a screen of 1024 x 768 logical pixels: at scale 1
// and, run in a process of its own with QT_SCALE_FACTOR=2, on 2048 x 1536 pixels at scale 2.
// English and German, every input tab and database page, the notes above the tabs shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

/*! The screen in logical pixels: 1024 x 768 at scale 1, 2048 x 1536 device pixels at scale 2. */
QSize screenSize() {
	return QSize(1024, 768);
}

/*! Least size of a window as its layout asks for it. */
QSize leastSize(const QWidget * w) {
	return w->minimumSizeHint().expandedTo(w->minimumSize());
}

struct Language {
	const char *		m_lang;
	QLocale::Language	m_locale;
};

const Language LANGUAGES[] = { { "en", QLocale::English }, { "de", QLocale::German } };

class WindowFitsScreenTest : public GuiTest::MainWindowTest {
protected:
	/*! The window at the size of the screen: every shown widget lies inside it. */
	void expectInsideAtScreenSize(const QString & where) {
		m_window->resize(screenSize());
		QApplication::processEvents();
		EXPECT_EQ(m_window->size(), screenSize()) << where.toStdString();
		const QRect window = m_window->rect();
		for (QWidget * w : m_window->findChildren<QWidget *>()) {
			if (!w->isVisibleTo(m_window.get()) || w->isWindow() || w->size().isEmpty())
				continue;
			// children of a scrolled page lie in its viewport, which is inside
			const QWidget * parent = w->parentWidget();
			if (parent != nullptr && parent->objectName() == "qt_scrollarea_viewport")
				continue;
			bool scrolled = false;
			for (const QWidget * p = parent; p != nullptr && p != m_window.get(); p = p->parentWidget())
				scrolled |= p->objectName() == "qt_scrollarea_viewport";
			if (scrolled)
				continue;
			const QRect r(w->mapTo(m_window.get(), QPoint(0, 0)), w->size());
			EXPECT_TRUE(window.contains(r)) << where.toStdString() << ": " << w->metaObject()->className() << " '"
					<< w->objectName().toStdString() << "' at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
		}
		ButtonBar * bar = m_window->buttonBar();
		for (QToolButton * b : { bar->toolButtonUpdate, bar->toolButtonSave, bar->toolButtonReport, bar->toolButtonQuit }) {
			EXPECT_TRUE(b->isVisibleTo(m_window.get())) << where.toStdString();
			EXPECT_TRUE(window.contains(QRect(b->mapTo(m_window.get(), QPoint(0, 0)), b->size())))
					<< where.toStdString() << ": " << b->toolTip().toStdString();
		}
	}

	/*! Opens a box with the button and checks that it can lie inside the screen. */
	void expectBoxFits(QAbstractButton * button, const QString & where) {
		Driver driver;
		QSize least;
		QString name;
		driver.add(Driver::inspectThen([&](QWidget * w) {
			name = w->metaObject()->className();
			least = leastSize(w);
		}, Driver::reject()));
		QTest::mouseClick(button, Qt::LeftButton);
		EXPECT_EQ(driver.pending(), 0) << where.toStdString();
		EXPECT_LE(least.width(), screenSize().width()) << where.toStdString() << " " << name.toStdString();
		EXPECT_LE(least.height(), screenSize().height()) << where.toStdString() << " " << name.toStdString();
		m_window->activateWindow();
		EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
	}
};

} // namespace


// Before the mend the window asked for some 1,200 pixels in width (the load pages put their
// parameters beside their schedules), so that the button bar on the right lay beyond the screen.
TEST_F(WindowFitsScreenTest, WindowAndItsBoxesLieInsideTheScreen) {
	if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
		EXPECT_EQ(m_window->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
	}
	for (const Language & l : LANGUAGES) {
		SCOPED_TRACE(l.m_lang);
		useLanguage(l.m_lang, l.m_locale);
		// the moisture balance on, with a click: its tab is there too
		QTabWidget * tabs = m_window->inputTabs();
		tabs->setCurrentWidget(page(RoomModelDialog::TabAdvancedSettings));
		QCheckBox * moisture = named<QCheckBox>("checkBoxEnableMoistureBalance");
		ASSERT_NE(moisture, nullptr);
		if (!moisture->isChecked())
			QTest::mouseClick(moisture, Qt::LeftButton, Qt::NoModifier, QPoint(5, moisture->height()/2));
		ASSERT_TRUE(moisture->isChecked());
		// the notes above the tabs, one naming a long file path
		QLabel * recovery = named<QLabel>("recoveryLabel");
		ASSERT_NE(recovery, nullptr);
		recovery->setText("A record of a write found beside the project names files that are not its writer's or that "
						  "changed since; nothing was done after it: /home/someone/Projekte/Wohnungsbau/Dachgeschoss_"
						  "Nord_Variante_mit_Rollladen_und_erhoehter_Nachtlueftung/office.rmxml.journal");
		recovery->show();
		for (int i = 0; i < tabs->count(); ++i) {
			tabs->setCurrentIndex(i);
			QApplication::processEvents();
			const QSize least = leastSize(m_window.get());
			EXPECT_LE(least.width(), screenSize().width()) << tabs->tabText(i).toStdString();
			EXPECT_LE(least.height(), screenSize().height()) << tabs->tabText(i).toStdString();
			expectInsideAtScreenSize(tabs->tabText(i));
		}
		ButtonBar * bar = m_window->buttonBar();
		for (QToolButton * b : { bar->toolButtonEditMaterials, bar->toolButtonEditConstructions,
								 bar->toolButtonEditWindows, bar->toolButtonEditShadingTypes }) {
			QTest::mouseClick(b, Qt::LeftButton);
			expectInsideAtScreenSize(b->toolTip());
		}
		QTest::mouseClick(bar->toolButtonEditRoom, Qt::LeftButton);
		expectBoxFits(bar->toolButtonAbout, "about");
		expectBoxFits(bar->toolButtonUpdate, "run");
		expectBoxFits(bar->toolButtonReport, "report");
	}
}
