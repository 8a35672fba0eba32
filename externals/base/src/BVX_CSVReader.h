#ifndef BVX_CSVReaderH
#define BVX_CSVReaderH

#include <string>
#include <vector>

namespace BVX {

class Path;

/*! Reads a separated text table: one caption line, then rows of numbers.

	Set the separator before calling read(). Empty fields are dropped when a line is
	split, so every data line must hold exactly as many non-empty fields as there are
	captions. Blank lines are skipped; carriage returns of CRLF files are removed. Every value
	is read by the number reader of files (C notation, "1.#QNAN" for NaN): a field such as
	"20,5" is refused with its line and column, never read as 20. The file is read by the
	one opener of input files (no pipe, device or file beyond a bound).
*/
class CSVReader {
public:
	/*! Reads the file; throws BVX::Exception (wrapped with "Error reading file '%1'.")
		on any error. Rows are appended to those already held. */
	void read(const Path & filename);

	/*! The unit of the last digit of a number written in C notation (see m_firstColumnSteps). */
	static double lastDigitUnit(const std::string & text);

	/*! Field separator, for example '\t' or ','. */
	char								m_separationCharacter = ',';
	/*! The fields of the first line. */
	std::vector<std::string>			m_captions;
	/*! One vector of values per data line. */
	std::vector<std::vector<double> >	m_values;
	/*! Per data line: a unit of the last digit written in its first column ("0.04166666667":
		1e-11; "2.5e3": 100; "7": 1; NaN: 0), so that a reader of times can tell what the text
		holds from the round-off of its writer. */
	std::vector<double>					m_firstColumnSteps;
	/*! Number of captions. */
	unsigned int						m_nColumns = 0;
	/*! Number of rows held. */
	unsigned int						m_nRows = 0;
};

} // namespace BVX

#endif // BVX_CSVReaderH
