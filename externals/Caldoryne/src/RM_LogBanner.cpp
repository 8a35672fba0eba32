#include "RM_LogBanner.h"
#include "RM_ProgramIdentity.h"

#include <QDateTime>

#include <BVX_ProgramFileStream.h>

namespace RM {

bool writeLogBanner(const QString & path) {
	// a fresh file in place of whatever is at the name: a planted link is not written through
	BVX::ProgramFileStream s(path.toUtf8().toStdString(), BVX::ProgramFileStream::Truncate);
	// "Caldoryn " without the final e is the historic banner text, kept on purpose
	s << "Caldoryn " << ProgramIdentity::VERSION << ", started "
	  << QDateTime::currentDateTime().toLocalTime().toString(Qt::TextDate).toStdString() << "\n"
	  << std::string(70, '-') << "\n\n";
	s.close();
	return !s.bad() && !s.fail();
}

} // namespace RM
