// Journals of sets of files a killed writer left: text found in a folder, never an instruction
// beyond it. Whatever the text, an accepted journal names plain entries of its own folder.
#include <QDir>
#include <QString>
#include <QStringList>

#include <QtExt_SetRecord.h>
#include <QtExt_WholeFileWriter.h>

#include "FuzzSupport.h"

namespace {

bool isPlainEntry(const QString & name) {
	return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
	const QString folder = QStringLiteral("/srv/project");
	QtExt::SetRecord record;
	QString why;
	if (!record.read(bytes, folder, why)) {
		FuzzSupport::require(!why.isEmpty(), "a refused journal says why");
		return 0;
	}
	FuzzSupport::require(!record.m_entries.empty(), "an accepted journal names files");
	for (const QtExt::SetRecord::Entry & e : record.m_entries) {
		FuzzSupport::require(isPlainEntry(e.m_target) && isPlainEntry(e.m_temp), "target and temporary are entries of the folder");
		FuzzSupport::require(e.m_kept.isEmpty() || isPlainEntry(e.m_kept), "a kept version is an entry of the folder");
		FuzzSupport::require(QDir::cleanPath(folder + "/" + e.m_target) == folder + "/" + e.m_target, "a target stays in the folder");
	}
	const QStringList names{ "a.tsv", "p.rmxml", "p.rmxml.bak" };
	if (record.isOfWriter(names, why)) {
		for (const QtExt::SetRecord::Entry & e : record.m_entries) {
			FuzzSupport::require(names.contains(e.m_target), "a writer's journal names its files only");
			FuzzSupport::require(QtExt::WholeFileWriter::isTemporaryOf(e.m_temp, e.m_target), "its temporaries carry the marks");
		}
	}
	// the second form reads back as written
	if (!record.m_firstForm) {
		QtExt::SetRecord again;
		FuzzSupport::require(again.read(record.toBytes(), folder, why) && again.toBytes() == record.toBytes(),
							 "a journal reads back as written");
	}
	return 0;
}
