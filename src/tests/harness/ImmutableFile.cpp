#include "ImmutableFile.h"

#include <QFileInfo>
#include <QProcess>

namespace GuiTest {

ImmutableFile::ImmutableFile(const QString & file) :
	m_file(file),
	m_set(QProcess::execute("chattr", { "+i", file }) == 0 && !QFileInfo(file).isWritable())
{
}


ImmutableFile::~ImmutableFile() {
	// the test's folder must go afterwards
	QProcess::execute("chattr", { "-i", m_file });
}

} // namespace GuiTest
