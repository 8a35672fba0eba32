#include "BVX_CSVReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "BVX_Conversions.h"
#include "BVX_Exception.h"
#include "BVX_FormatText.h"
#include "BVX_Path.h"
#include "BVX_PlatformFiles.h"
#include "BVX_StringUtils.h"

namespace BVX {

namespace {

/*! Text tables are small: a value per minute of a year in a few columns is some 50 MB. */
const unsigned long long MAX_TABLE_FILE_BYTES = 256ull*1024*1024;

// Reads one line and drops the carriage return of a CRLF line end.
bool readLine(std::istream & in, std::string & line) {
	if (!std::getline(in, line))
		return false;
	if (!line.empty() && line.back() == '\r')
		line.pop_back();
	return true;
}

/*! A field of a line and the column (counted from 1) it starts at. */
struct Field {
	std::string		m_text;
	std::size_t		m_column;
};

/*! Splits the line at the separator; empty fields are dropped. */
void splitLine(const std::string & line, char separator, std::vector<Field> & fields) {
	fields.clear();
	std::size_t begin = 0;
	while (begin <= line.size()) {
		std::size_t end = line.find(separator, begin);
		if (end == std::string::npos)
			end = line.size();
		if (end > begin)
			fields.push_back(Field{ line.substr(begin, end - begin), begin + 1 });
		begin = end + 1;
	}
}

} // namespace


void CSVReader::read(const Path & filename) {
	const char * const FUNC_ID = "[CSVReader::read]";
	try {
		// the one opener: a pipe is not waited for, a device or system file not read without end
		std::string content;
		int openError = 0;
		const std::string problem = read_input_file(filename.str(), MAX_TABLE_FILE_BYTES, content, &openError);
		if (openError != 0)
			throw Exception("File doesn't exist or cannot open/access file.", FUNC_ID);
		if (!problem.empty())
			throw Exception(problem, FUNC_ID);
		std::istringstream in(content);
		content = std::string();

		std::string line;
		m_captions.clear();
		if (readLine(in, line))
			explode_char(line, m_captions, m_separationCharacter);
		m_nColumns = static_cast<unsigned int>(m_captions.size());

		std::vector<Field> fields;
		unsigned int lineNr = 1; // the caption line is line 1
		while (readLine(in, line)) {
			++lineNr;
			if (line.find_first_not_of("\n\r\t ") == std::string::npos)
				continue;
			splitLine(line, m_separationCharacter, fields);
			if (fields.size() != m_nColumns)
				throw Exception(FormatText("Wrong number of columns in line #%1!").arg(lineNr), FUNC_ID);

			std::vector<double> values(fields.size());
			for (unsigned int i = 0; i < fields.size(); ++i) {
				// the one number reader of files: "20,5" or "35abc" is refused, not read as 20 or 35
				const Field & f = fields[i];
				if (f.m_text == NAN_TEXT)
					values[i] = std::numeric_limits<double>::quiet_NaN();
				else if (!readDecimalNumber(f.m_text, values[i]))
					throw Exception(FormatText("Invalid value '%1' in line %2, column %3, must be a number "
											   "(C notation: a decimal point, no other text).")
									.arg(f.m_text).arg(lineNr).arg(f.m_column), FUNC_ID);
			}
			m_values.push_back(values);
			m_firstColumnSteps.push_back(fields[0].m_text == NAN_TEXT ? 0.0 : lastDigitUnit(fields[0].m_text));
		}
		m_nRows = static_cast<unsigned int>(m_values.size());
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatText("Error reading file '%1'.").arg(filename.str()), FUNC_ID);
	}
}

double CSVReader::lastDigitUnit(const std::string & text) {
	// digits after the decimal point, and the exponent
	int decimals = 0;
	bool afterPoint = false;
	std::size_t i = 0;
	for (; i < text.size(); ++i) {
		const char c = text[i];
		if (c == '.')
			afterPoint = true;
		else if (c >= '0' && c <= '9')
			decimals += afterPoint ? 1 : 0;
		else if (c == 'e' || c == 'E')
			break;
	}
	// (the field was read as a number already: an exponent is a sign and digits)
	int exponent = 0;
	int sign = 1;
	for (std::size_t k = i + 1; k < text.size(); ++k) {
		if (text[k] == '-')
			sign = -1;
		else if (text[k] >= '0' && text[k] <= '9' && exponent < 10000)
			exponent = 10*exponent + (text[k] - '0');
	}
	return std::pow(10.0, sign*exponent - decimals);
}

} // namespace BVX
