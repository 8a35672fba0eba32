# Shows that the owners check fails on bypasses: runs CheckOwners.cmake on a small tree below
# WORK_DIR that holds the owner rows of cmake/owners.md and, in turn, a clean set of files (the owners'
# own uses, and comments naming every planted spelling), each planted spelling of each row alone,
# the first spelling with an allowed use that covers it, and an allowed use that matches nothing.
# Arguments: SOURCE (the checkout), WORK_DIR (emptied first).
cmake_minimum_required(VERSION 3.17)

# Per row the spellings a change could plausibly write for what only the row's owner may do,
# separated by lines "----". The check must name the line marked "@" (else the first) with the
# row. A spelling beginning with "<" is a property of a Designer file; one beginning with a line
# "file: NAME" is planted into that file. The first spelling of each row is a C++ one.
set(plants_refused-input [=[
	edit->setStyleSheet("QLineEdit { background-color: #ff7777 }");
----
	edit->setStyleSheet(QString("background: %1").arg(refused.name()));
----
	QPalette pal = edit->palette();
@	pal.setColor(QPalette::Base, QColor(255, 119, 119));
----
	edit->setPalette(refusedPalette);
----
	item->setData(Qt::BackgroundColorRole, QColor(Qt::red));
----
	cell.setBackgroundColor(QColor(255, 119, 119));
----
	edit->setStyleSheet(
		"QLineEdit { color: black }");
----
	label->setText("a // b"); edit->setAutoFillBackground(true); edit->setPalette(pal);
----
	case Qt::BackgroundRole: return QBrush(Qt::red);
----
<property name="styleSheet">
 <string>QLineEdit { color: red; }</string>
</property>
----
<property name="palette">
 <palette><active><colorrole role="Base"><brush brushstyle="SolidPattern"><color alpha="255"><red>255</red></color></brush></colorrole></active></palette>
</property>
]=])

set(plants_numbers [=[
	const double value = edit->text().toDouble();
----
	const int count = edit->text().toInt();
----
	const int count = QLocale().toInt(edit->text());
----
	const double value = locale.toFloat(cellText, &ok);
----
	const unsigned int id = typed.toUInt(&ok);
----
	const long long n = field.toLongLong();
----
	edit->setText(
		QString::number(value));
----
	value = strtod(text.c_str(), nullptr);
----
	const double v = std::stod(
		text.toStdString());
]=])

set(plants_commands [=[
	window->onSaveProject();
----
	QMetaObject::invokeMethod(window, "onRun");
----
	connect(button, &QPushButton::clicked, window, &RoomModelDialog::onExportResults);
----
	connect(button, &QPushButton::clicked,
			window, &RoomModelDialog::onQuit);
----
	QTimer::singleShot(0, window, &RoomModelDialog::onLoadProject);
----
	QMetaObject::invokeMethod(
		window, "onNewProject", Qt::QueuedConnection);
----
	m_window->onReport ();
----
	connect(button, SIGNAL(clicked()), window, SLOT(onSaveProject()));
]=])

set(plants_input-files [=[
	std::ifstream in(userFileName);
----
	std::fstream io(userFileName, std::ios::in);
----
	QFile f(name);
@	f.open(QIODevice::ReadOnly | QIODevice::Text);
----
	const int flags = O_RDONLY | O_CLOEXEC;
----
	const int fd = ::open(name.constData(), flags);
----
	const int fd = openat(AT_FDCWD, name, flags);
----
	FILE * f = fopen(name, mode);
----
	doc.setContent(&file);
----
	doc.LoadFile(name.c_str());
----
	file.open(
		QIODevice::ReadOnly);
----
	const QString u = "a//b"; std::ifstream in(u.toStdString());
----
	picture.load(userFileName);
]=])

set(plants_value-ranges [=[
	m_ui->lineEditRho->setup(1.00000001, 100000, tr("Density"), true, true);
----
	spin->setMaximum(1e6);
----
	spin->setRange(minRho, maxRho);
----
	const double rho = qBound(1.0, value, 1e5);
----
	const double rho = std::clamp(value, 1.0, 1e5);
----
	edit->setValidator(new QDoubleValidator(0, 1e5, 3, edit));
----
	if (m_lambda < 0.01)
----
	spin->setMinimum(
		RM_MIN_DENSITY);
----
<property name="maximum">
 <double>100000.000000000000000</double>
</property>
]=])

set(plants_file-writing [=[
	std::ofstream out(resultFileName);
----
	QFile f(name);
@	f.open(QIODevice::WriteOnly | QIODevice::Truncate);
----
	const int flags = O_WRONLY | O_CREAT | O_TRUNC;
----
	const int fd = creat(name, 0644);
----
	image.save(fileName, "PNG");
----
	QPdfWriter writer(fileName);
----
	printer.setOutputFileName(fileName);
----
	doc.SaveFile(name.c_str());
----
	QSaveFile f(name);
----
	QFile::copy(source, target);
----
	file.open(
		QIODevice::WriteOnly);
----
	const QString u = "a//b"; std::ofstream out(u.toStdString());
----
	file.copy(userFileName);
----
	::ftruncate(fd, 0);
]=])

set(plants_file-numbers [=[
	std::istringstream(line) >> value;
----
	QTextStream(&text) >> value;
----
	in >> hour >> value;
----
	sscanf(line, "%lf", &value);
----
	value = std::stoi(field);
----
	const long n = strtol(text, &end, 10);
----
	const int n = atoi(field.c_str());
----
	std::from_chars(text.data(), text.data() + text.size(), value);
----
	std::stringstream strm(line);
]=])

set(plants_user-databases [=[
	db.reload();
----
	m_db->readDatabase();
----
	QFile lock(userDir + "/db.lock");
----
	const QString name = dir + "/" + RM::UserDatabaseFiles::LOCK_FILE;
----
	RM::Database::keepCopyOfDamagedFile(name);
----
	const QString f = RM::Database::fileName(RM::Database::T_Materials);
----
	db.readDirectory(
		userDir, false);
]=])

set(plants_replaced-entries [=[
	QFile::remove(userFileName);
----
	QFile::rename(tmpName, userFileName);
----
	QFile(userFileName).remove();
----
	QDir(exportDir).removeRecursively();
----
	QDir().rename(oldName, newName);
----
	folder.remove(name);
----
	std::remove(name.c_str());
----
	::unlink(name.constData());
----
	std::rename(from.c_str(), to.c_str());
----
	std::filesystem::remove_all(target);
----
	QTemporaryDir staging(exportDir + "/.staging-XXXXXX");
----
	auto staging = std::make_unique<QTemporaryDir>();
----
	const bool ok = copyDone && QDir(target)
		.removeRecursively();
----
	if (!file.rename(
			userFileName))
----
	QDir(
		exportDir).remove(name);
----
	QDir where(exportDir);
@	where.remove(name);
----
	const QDir & base = QFileInfo(project).dir();
	if (base.exists(name))
@		base.remove(name);
----
	auto target = QDir(exportDir);
@	target.remove(name);
----
	std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
----
	QFile::link(target, userFileName);
----
	::symlink(target.c_str(), name.c_str());
]=])

set(plants_project-references [=[
	const QString path = QFileInfo(name).absoluteFilePath();
----
file: externals/Caldoryne/src/RM_RoomConstruction.cpp
	const QString path = QFileInfo(readElementText(reader)).absoluteFilePath();
----
	const QString path = QDir::current().absoluteFilePath(name);
----
	const QString path = QDir::currentPath() + "/" + name;
----
	BVX::Path zone = con.m_zoneTCCD;
----
	const auto p = std::filesystem::absolute(name);
----
	QFileInfo info(name);
@	info.makeAbsolute();
----
	const QString path = QFileInfo(
		name).absoluteFilePath();
----
	const QString dir = QFileInfo(m_projectFilePath).absolutePath();
----
	if (QFileInfo(name).isRelative())
----
	const BVX::Path p = BVX::Path(name).absolutePath();
]=])

set(plants_test-waits [=[
	QTRY_VERIFY_WITH_TIMEOUT(!notice().isEmpty(), 5000);
----
file: src/tests/app/PlantedWaitTest.cpp
	QTRY_COMPARE(
		label->text(), QString("done"));
----
file: src/tests/app/PlantedWaitTest.cpp
	QVERIFY(dialog->isVisible());
----
	QCOMPARE (model->rowCount(), 3);
----
	if (!edit->hasFocus())
@		QFAIL("no focus");
----
	QVERIFY2(QFile::exists(path),
			 qPrintable(path));
----
	QTest::qVerify(ok, "ok", "", __FILE__, __LINE__);
----
	QTRY_VERIFY2_WITH_TIMEOUT(done, "not done", 2000);
----
	QSKIP("no display");
----
	if (slow) QEXPECT_FAIL("", "known", Continue);
----
	if (!QTest::qCompare(a, b, "a", "b", __FILE__, __LINE__)) return;
]=])

set(planted_cpp src/widgets/PlantedBypass.cpp)
set(planted_ui src/widgets/PlantedBypass.ui)
# lines of the planted files before the spelling; a "/*" and a "//" in a string open no comment
set(cpp_head "#include <QLineEdit>\nconst char * const pattern = \"*.cpp /* x // y\";\n")
set(cpp_head_lines 2)
set(ui_head "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <widget class=\"QDoubleSpinBox\" name=\"spin\">\n")
set(ui_head_lines 3)
set(ui_tail " </widget>\n</ui>\n")

file(STRINGS ${SOURCE}/cmake/owners.md lines ENCODING UTF-8)
set(in_owners OFF)
set(owner_table "")
set(keys "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## Owners")
    set(in_owners ON)
  elseif(line MATCHES "^##")
    set(in_owners OFF)
  elseif(in_owners AND line MATCHES "^\\|")
    string(APPEND owner_table "${line}\n")
    if(line MATCHES "^\\| `([^`]+)` \\| `([^`]+)`")
      list(APPEND keys ${CMAKE_MATCH_1})
      set(owner_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
  endif()
endforeach()
if(NOT keys)
  message(FATAL_ERROR "no owner rows found in cmake/owners.md")
endif()

# the spellings of a row as a list; ";", "[" and "]" of the code kept as marks
set(SEMI "<semicolon>")
set(LBRACKET "<lbracket>")
set(RBRACKET "<rbracket>")
function(spellings key out)
  set(text "${plants_${key}}")
  string(REPLACE ";" "${SEMI}" text "${text}")
  string(REPLACE "[" "${LBRACKET}" text "${text}")
  string(REPLACE "]" "${RBRACKET}" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  string(REPLACE "\n----\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# one spelling: its file, text (marks restored, "@" left out) and the line the check must name
function(spelling_parts spelling file_out text_out line_out)
  string(REPLACE "${SEMI}" ";" spelling "${spelling}")
  string(REPLACE "${LBRACKET}" "[" spelling "${spelling}")
  string(REPLACE "${RBRACKET}" "]" spelling "${spelling}")
  set(file "")
  if(spelling MATCHES "^file: ([^\n]+)\n(.*)$")
    set(file "${CMAKE_MATCH_1}")
    set(spelling "${CMAKE_MATCH_2}")
  endif()
  set(offset 0)
  string(FIND "${spelling}" "\n@" at)
  if(at GREATER -1)
    string(SUBSTRING "${spelling}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks offset)
    math(EXPR offset "${offset} + 1")
    string(REPLACE "\n@" "\n" spelling "${spelling}")
  endif()
  set(kind cpp)
  set(tail "")
  if(spelling MATCHES "^<")
    set(kind ui)
    set(tail "${ui_tail}")
  endif()
  if(NOT file)
    set(file ${planted_${kind}})
  endif()
  math(EXPR line "${${kind}_head_lines} + 1 + ${offset}")
  set(spelling "${${kind}_head}${spelling}\n${tail}")
  set(${file_out} "${file}" PARENT_SCOPE)
  set(${text_out} "${spelling}" PARENT_SCOPE)
  set(${line_out} ${line} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})

# the owners' tables of the tree: the owner rows, then the allowed uses given
function(write_tables allowed)
  file(WRITE ${WORK_DIR}/owners.md
    "# Planted\n\n## Owners\n\n${owner_table}\n### Allowed uses\n\n| row | file | construct | reason |\n|---|---|---|---|\n${allowed}\n## Next\n")
endfunction()

# runs the check; expect: PASS or FAIL; every text of wanted must be in its output; the line of
# the output that names the first wanted text is shown
function(expect what expect wanted)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK_DIR} -DMAP=${WORK_DIR}/owners.md
                          -DWORK_DIR=${WORK_DIR} -P ${SOURCE}/cmake/CheckOwners.cmake
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(out "${out}${err}")
  if(expect STREQUAL PASS AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: the check failed where it should pass:\n${out}")
  elseif(expect STREQUAL FAIL AND rc EQUAL 0)
    message(FATAL_ERROR "${what}: the check passed where it should fail:\n${out}")
  endif()
  set(shown "")
  foreach(w IN LISTS wanted)
    string(FIND "${out}" "${w}" pos)
    if(pos LESS 0)
      message(FATAL_ERROR "${what}: the output lacks \"${w}\":\n${out}")
    endif()
    if(NOT shown)
      string(SUBSTRING "${out}" ${pos} -1 shown)
      string(REGEX REPLACE "\n.*" "" shown "${shown}")
      set(shown ": ${shown}")
    endif()
  endforeach()
  message(STATUS "${what}: ${expect} as expected${shown}")
endfunction()

# clean: each owner uses its first spelling, other files name every spelling in comments only
set(comments "")
set(ui_comments "")
foreach(key IN LISTS keys)
  if(NOT DEFINED plants_${key})
    message(FATAL_ERROR "the owner row `${key}` has no planted spellings in ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  spellings(${key} list)
  list(LENGTH list n)
  if(n LESS 6)
    message(FATAL_ERROR "the owner row `${key}` has ${n} planted spellings in ${CMAKE_CURRENT_LIST_FILE}, fewer than six")
  endif()
  list(GET list 0 first)
  spelling_parts("${first}" f text line)
  if(NOT f STREQUAL planted_cpp)
    message(FATAL_ERROR "the first planted spelling of `${key}` is no C++ line of ${planted_cpp}")
  endif()
  set(owner ${owner_of_${key}})
  string(REPLACE "*" "cpp" owner "${owner}")
  if(owner MATCHES "/$")
    string(APPEND owner "Owner.cpp")
  endif()
  file(APPEND ${WORK_DIR}/${owner} "// the owner\n${text}")
  foreach(s IN LISTS list)
    spelling_parts("${s}" f text line)
    string(REPLACE "${cpp_head}" "" code "${text}")
    if(f MATCHES "\\.ui$")
      string(REPLACE "${ui_head}" "" code "${code}")
      string(REPLACE "${ui_tail}" "" code "${code}")
      string(APPEND ui_comments "<!-- ${code} -->\n")
      continue()
    endif()
    string(REGEX REPLACE "\n$" "" code "${code}")
    string(REPLACE "\n" "\n// " line_comment "${code}")
    string(REPLACE "\n" "\n\t * " block "${code}")
    string(APPEND comments "// ${line_comment}\n\t/* ${block}\n\t * ${block} */\n\tint x = 0; // ${line_comment}\n/*! A block:\n${code}\n*/\n")
  endforeach()
endforeach()
file(WRITE ${WORK_DIR}/src/widgets/Comments.cpp "${comments}")
file(WRITE ${WORK_DIR}/src/widgets/Comments.ui "${ui_head}${ui_comments}${ui_tail}")
write_tables("")
expect("clean tree" PASS "")

foreach(key IN LISTS keys)
  spellings(${key} list)
  set(i 0)
  foreach(s IN LISTS list)
    math(EXPR i "${i} + 1")
    spelling_parts("${s}" f text line)
    set(kept "")
    if(EXISTS ${WORK_DIR}/${f})
      file(READ ${WORK_DIR}/${f} kept)
    endif()
    file(WRITE ${WORK_DIR}/${f} "${text}")
    write_tables("")
    expect("planted spelling ${i} of `${key}`" FAIL "${f}:${line}: row `${key}`")
    if(i EQUAL 1)
      write_tables("| `${key}` | `src/widgets/Planted*.cpp` | | planted |\n")
      expect("planted spelling ${i} of `${key}`, allowed" PASS "")
    endif()
    if(kept)
      file(WRITE ${WORK_DIR}/${f} "${kept}")
    else()
      file(REMOVE ${WORK_DIR}/${f})
    endif()
  endforeach()
endforeach()

list(GET keys 0 key)
write_tables("| `${key}` | `src/widgets/Comments.cpp` | `a \\| \\|\\| b` | a literal or written as two alternatives, one empty |\n")
expect("allowed use whose construct matches every statement" FAIL "matches every statement")
write_tables("| `${key}` | `src/widgets/Gone.cpp` | | removed since |\n")
expect("allowed use that matches nothing" FAIL "src/widgets/Gone.cpp")
