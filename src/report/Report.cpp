/*
 * Builds the report's frames and keeps them in step with the project. setData() stores project and
 * database, calls createFrames() only when the model, its ascending construction-type ids or the
 * presence of the notice frame changed, and then applies the activated sections of the settings to
 * every tagged frame. createFrames() always clears first and then adds the frames in the order
 * they appear in the document. registerFrame() files each frame under its section id in m_frames
 * before handing it to the base report. print() only adds the file name to errors while writing a
 * PDF.
 */
#include "Report.h"

#include <memory>
#include <set>

#include <QPrinter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>

#include <RM_CaldoryneModelInterface.h>

#include "ReportFrameClimate.h"
#include "ReportFrameConstruction.h"
#include "ReportFrameExteriorComponents.h"
#include "ReportFrameFixedTemperatureComponents.h"
#include "ReportFrameInnerLoadsHeating.h"
#include "ReportFrameInteriorComponents.h"
#include "ReportFrameMiscellaneous.h"
#include "ReportFrameOtherInputs.h"
#include "ReportFrameProgramDescription.h"
#include "ReportFrameProjectInfo.h"
#include "ReportFrameProjectRemarks.h"
#include "ReportFrameResultsOverTemperature.h"
#include "ReportFrameRoomData.h"
#include "ReportFrameShading.h"
#include "ReportFrameTemperaturePlot.h"
#include "ReportFrameVentilation.h"
#include "ReportFrameWindows.h"
#include "ReportSettings.h"

namespace {

/*! Construction-type ids of the model's walls, ascending, each once. */
std::vector<unsigned int> constructionIds(const RM::CaldoryneModelInterface * project) {
	// The set sorts and drops duplicates: walls with ids 7, 3, 7 give {3, 7}; a null project gives
	// an empty list.
	std::set<unsigned int> ids;
	if (project != nullptr) {
		for (const RM::RoomConstruction & rc : project->m_constructions)
			ids.insert(rc.m_constructionId);
	}
	return std::vector<unsigned int>(ids.begin(), ids.end());
}

} // namespace


Report::Report(QObject * parent) :
	QtExt::Report(parent)
{
	setObjectName("Report");
}


void Report::registerFrame(int sectionId, QtExt::ReportFrameBase * frame) {
	// The unique_ptr deletes the frame if setHidden() or push_back() throws; release() passes it
	// to addFrame() only at the end.
	std::unique_ptr<QtExt::ReportFrameBase> owned(frame);
	const std::set<int> & active = ReportSettings::instance().m_activatedFrames;
	frame->setHidden(active.find(sectionId) == active.end());
	// The section id indexes m_frames directly, so it must lie below NUM_SECTIONS.
	m_frames[size_t(sectionId)].push_back(frame);
	addFrame(owned.release());
}


void Report::clearFrames() {
	for (std::vector<QtExt::ReportFrameBase *> & list : m_frames)
		list.clear();
	QtExt::Report::clearFrames();
	// The notice pointer and the flag are reset with the frame lists, so no list or pointer
	// outlives the base's frames, and the next setData() must create them again.
	m_otherInputsFrame = nullptr;
	m_framesCreated = false;
}


void Report::setResultsOfOtherInputs(bool other) {
	m_resultsOfOtherInputs = other;
	// (in the language of the moment: set again by every setData())
	headerFrame().m_notice = other ? ReportFrameOtherInputs::title() : QString();
}


void Report::setData(const RM::CaldoryneModelInterface * project, const RM::Database * database) {
	m_project = project;
	m_database = database;
	setResultsOfOtherInputs(m_resultsOfOtherInputs);
	// These ids are compared with the ids the frames were built for, so adding a wall with a new
	// construction type rebuilds the report.
	const std::vector<unsigned int> ids = constructionIds(project);
	// a new model or other construction types: the frames of the former run would show stale data
	if (!m_framesCreated || project != m_framesProject || ids != m_framesConstructionIds
			|| m_resultsOfOtherInputs != (m_otherInputsFrame != nullptr))
	{
		createFrames();
		m_framesProject = project;
		m_framesConstructionIds = ids;
	}
	// This runs on every call, even when the frames are kept, so a changed selection of sections
	// in the settings still takes effect.
	applyActivatedSections();
}


void Report::applyActivatedSections() {
	const std::set<int> & active = ReportSettings::instance().m_activatedFrames;
	for (int id = 0; id < NUM_SECTIONS; ++id) {
		const bool hidden = active.find(id) == active.end();
		for (QtExt::ReportFrameBase * frame : m_frames[size_t(id)])
			frame->setHidden(hidden);
	}
}


void Report::createFrames() {
	clearFrames();
	QTextDocument * doc = textDocument();
	// first, before any input or result it is about, and in no section
	if (m_resultsOfOtherInputs) {
		// The notice is added with addFrame() instead of registerFrame(), so it is in no m_frames
		// list and applyActivatedSections() never hides it.
		m_otherInputsFrame = new ReportFrameOtherInputs(this, doc);
		addFrame(m_otherInputsFrame);
	}
	registerFrame(2, new ReportFrameProjectInfo(this, doc));
	registerFrame(3, new ReportFrameRoomData(this, doc));
	registerFrame(4, new ReportFrameClimate(this, doc));
	registerFrame(5, new ReportFrameExteriorComponents(this, doc));
	registerFrame(5, new ReportFrameFixedTemperatureComponents(this, doc));
	registerFrame(5, new ReportFrameInteriorComponents(this, doc));
	registerFrame(5, new ReportFrameWindows(this, doc));
	// Only the first construction frame gets true; that frame prints the section heading and the
	// symbol legend once for all types.
	bool first = true;
	for (unsigned int id : constructionIds(m_project)) {
		registerFrame(6, new ReportFrameConstruction(this, doc, first, id));
		first = false;
	}
	registerFrame(7, new ReportFrameVentilation(this, doc));
	registerFrame(8, new ReportFrameInnerLoadsHeating(this, doc));
	// Registration order is page order, not id order: shading (12) comes before the miscellaneous
	// section (11), and the remarks (14) come before the program description (13).
	registerFrame(12, new ReportFrameShading(this, doc));
	registerFrame(11, new ReportFrameMiscellaneous(this, doc));
	registerFrame(9, new ReportFrameResultsOverTemperature(this, doc));
	registerFrame(10, new ReportFrameTemperaturePlot(this, doc));
	registerFrame(14, new ReportFrameProjectRemarks(this, doc));
	registerFrame(13, new ReportFrameProgramDescription(this, doc));
	m_framesCreated = true;
}


int Report::print(QPrinter * printer, QFont font) {
	const char * const FUNC_ID = "[Report::print]";
	try {
		return QtExt::Report::print(printer, font);
	}
	catch (BVX::Exception & ex) {
		// Errors from printing to paper, or to a PDF without a file name, pass on unchanged; other
		// PDF errors are wrapped with a message naming the file, and the original exception is
		// kept inside.
		if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty())
			throw;
		throw BVX::Exception(ex, BVX::FormatText("Cannot write PDF file '%1'.").arg(printer->outputFileName().toStdString()), FUNC_ID);
	}
}
