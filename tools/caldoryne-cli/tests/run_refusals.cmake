# What the check refuses, the run refuses in the same words: each case edits one value of a
# project (its first occurrence), then `check` and `run` must both fail naming it, the run
# before the solver starts.
#   -DTOOL=<caldoryne-cli> -DPROJECT=<project file> -DWORKDIR=<dir>
set(failures 0)
file(READ "${PROJECT}" original)
# the tool runs in WORKDIR: it must exist before the first call
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")

include(${CMAKE_CURRENT_LIST_DIR}/project_edits.cmake)

function(expect_output what output text)
  string(FIND "${output}" "${text}" pos)
  if(pos EQUAL -1)
    message("${what}: '${text}' not in the output:\n${output}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()


# name, text that check and run must both show, then pairs of a text to replace (its first
# occurrence) and its replacement
function(refusal_case name text)
  write_edited(${name} ${ARGN})
  set(dir "${WORKDIR}/${name}")

  run_tool(out rc --user-db=${dir}/userdb check "${dir}/project.rmxml")
  if(NOT rc EQUAL 1)
    message("${name}: check exit code ${rc}, expected 1")
    math(EXPR failures "${failures} + 1")
  endif()
  expect_output("${name}: check" "${out}" "${text}")
  expect_output("${name}: check" "${out}" " problem(s)")

  run_tool(out rc --user-db=${dir}/userdb run "${dir}/project.rmxml" --output=${dir}/run --no-results)
  if(NOT rc EQUAL 1)
    message("${name}: run exit code ${rc}, expected 1")
    math(EXPR failures "${failures} + 1")
  endif()
  expect_output("${name}: run" "${out}" "${text}")
  expect_output("${name}: run" "${out}" "Error during solver initialization")
  if(out MATCHES "CVODE|Simulation finished")
    message("${name}: the run started:\n${out}")
    math(EXPR failures "${failures} + 1")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

set(datlinear_begin "<LinearSpline name=\"DatLinear\"><X unit=\"h\">0 8760</X><Y unit=\"---\">")
set(datlinear_end "</Y></LinearSpline>")
# the schedule of tag (its first occurrence) as time series of value, its other values kept
function(time_series_case name tag value text)
  string(REGEX MATCH "<${tag} type=\"[A-Z_]+\">" from "${original}")
  refusal_case(${name} "${text}" "${from}" "<${tag} type=\"DATLINEAR\">${datlinear_begin}${value} ${value}${datlinear_end}")
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# name, then pairs as above: check and run pass
function(accepted_case name)
  write_edited(${name} ${ARGN})
  set(dir "${WORKDIR}/${name}")
  run_tool(out rc --user-db=${dir}/userdb check "${dir}/project.rmxml")
  expect_output("${name}: check" "${out}" "Result: OK")
  run_tool(out rc --user-db=${dir}/userdb run "${dir}/project.rmxml" --output=${dir}/run --no-results)
  expect_output("${name}: run" "${out}" "Simulation finished")
  if(NOT rc EQUAL 0)
    message("${name}: run exit code ${rc}, expected 0")
    math(EXPR failures "${failures} + 1")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# the unedited project passes
run_tool(out rc --user-db=${WORKDIR}/unedited/userdb check "${PROJECT}")
expect_output("unedited: check" "${out}" "Result: OK")

# surfaces and database items the check finds invalid; the items get user ids, as the
# project's copy of a built-in item does not replace it
set(soft_board "<Material id=\"17\" category=\"6\" name=\"de:Mineralwolleplatte, 040|en:Mineral wool board, 040\" lambda=\"0.04\" rho=\"150\"")
set(soft_wall "<ConstructionType name=\"de:Außenwand, schwer, Beton mit Mineralwolle|en:Outside wall, heavy, concrete with mineral wool\" id=\"3\">"
  "<ConstructionType name=\"en:Soft wall\" id=\"10003\">"
  "<constructionId>3</constructionId>" "<constructionId>10003</constructionId>")
set(soft_board_wall ${soft_wall} "<Layer materialId=\"17\" d=\"0.12\"/>" "<Layer materialId=\"10017\" d=\"0.12\"/>")
refusal_case(negative_wall_area "The total wall area cannot be negative. Wall area 'AW' is -1 m2."
  "<AW>7.5</AW>" "<AW>-1</AW>")
refusal_case(material_conductivity "Error in construction type definition. Open the database and check the construction input data! Thermal conductivity 'lambda' of material 'Soft board' (Id 10017) is 1e-12 but must be > 1e-06 and <= 1000!"
  "${soft_board}" "<Material id=\"10017\" category=\"6\" name=\"en:Soft board\" lambda=\"1e-12\" rho=\"150\"" ${soft_board_wall})
refusal_case(material_density "Density 'rho' of material 'Soft board' (Id 10017) is 0.5 but must be between 1 and 100000!"
  "${soft_board}" "<Material id=\"10017\" category=\"6\" name=\"en:Soft board\" lambda=\"0.04\" rho=\"0.5\"" ${soft_board_wall})
refusal_case(window_relative_shgc "Error in definition of the window used in this construction. Open the database and check the input data for this window type! Relative solar heat gain coefficient at 0 Deg of window type 'Bright glazing' (Id 10006) is 5 but must be between 0 and 1!"
  "<WindowType id=\"6\" name=\"de:Dreischeiben-Wärmeschutzverglasung, Argon|en:Triple glazing, low-e, argon\"" "<WindowType id=\"10006\" name=\"en:Bright glazing\""
  "<Y unit=\"%\">100 97 94 87 75 54 25 0</Y>" "<Y unit=\"%\">500 500 500 500 500 500 500 500</Y>"
  "<windowId>6</windowId>" "<windowId>10006</windowId>")

# time series hold the range of their schedule as every other schedule type does
time_series_case(time_series_air_change ScheduleAirChangeRates -5
  "Air change rate schedule of natural ventilation model 'Infiltration' is -5 but must be between 0 and 1000!")
time_series_case(time_series_equipment ScheduleEquipmentLoad 1e6
  "Equipment load schedule of user loads 'Office, two persons' is 1000000 but must be between 0 and 10000!")
time_series_case(time_series_heating_set_point ScheduleSetPoints 500
  "Set point schedule of heating model 'Radiators' is 500 but must be between -100 and 200!")
time_series_case(time_series_shading ScheduleShadingDegree 5
  "Shading degree schedule of shading control model 'Blind automation' is 5 but must be between 0 and 1!")
time_series_case(time_series_moisture ScheduleMoistureLoad -100
  "Moisture load schedule of moisture loads 'Office' is -100 but must be >= 0 and <= 1e+09!")

# values the integrator cannot hold are refused with their range, not met by a solver error;
# the bounds themselves run
set(bright_glazing "<WindowType id=\"6\" name=\"de:Dreischeiben-Wärmeschutzverglasung, Argon|en:Triple glazing, low-e, argon\" f=\"0.7\" g=\"0.5\" U=\"0.8\">")
set(bright_window "<windowId>6</windowId>" "<windowId>10006</windowId>")
set(thin_layer "<Layer materialId=\"13\" d=\"0.015\"/>")
refusal_case(tiny_floor_area "Floor area 'Area' of the room is 1e-06 but must be between 1 and 1e+09!"
  "<Area>20</Area>" "<Area>1e-6</Area>")
refusal_case(tiny_height "Height 'Height' of the room is 1e-06 but must be between 0.5 and 1e+09!"
  "<Height>3</Height>" "<Height>1e-6</Height>")
refusal_case(huge_air_change "Air change rate schedule of natural ventilation model 'Infiltration' is 1000000000 but must be between 0 and 1000!"
  "<ConstantValue>0.15</ConstantValue>" "<ConstantValue>1e9</ConstantValue>")
refusal_case(huge_window_u "Thermal transmittance 'U' of window type 'Bright glazing' (Id 10006) is 1000000000 but must be > 0 and <= 10!"
  "${bright_glazing}" "<WindowType id=\"10006\" name=\"en:Bright glazing\" f=\"0.7\" g=\"0.5\" U=\"1e9\">" ${bright_window})
refusal_case(thin_layer "Layer thickness 'd' of construction type 'Soft wall' (Id 10003) is 1e-12 but must be between 1e-05 and 1e+09!"
  "${thin_layer}" "<Layer materialId=\"13\" d=\"1e-12\"/>" ${soft_wall})
accepted_case(smallest_room "<Area>20</Area>" "<Area>1</Area>" "<Height>3</Height>" "<Height>0.5</Height>")
accepted_case(largest_air_change "<ConstantValue>0.15</ConstantValue>" "<ConstantValue>1000</ConstantValue>")
accepted_case(largest_window_u "${bright_glazing}" "<WindowType id=\"10006\" name=\"en:Bright glazing\" f=\"0.7\" g=\"0.5\" U=\"10\">" ${bright_window})
accepted_case(thinnest_layer "${thin_layer}" "<Layer materialId=\"13\" d=\"1e-5\"/>" ${soft_wall})

# the database item values at and beyond the bounds of their ranges: the check refuses and the
# run refuses what the editors and the items' validity refuse, naming item, value and range
set(soft_board_values "<Material id=\"10017\" category=\"6\" name=\"en:Soft board\"")
function(board_case name text attributes)
  refusal_case(${name} "${text}" "${soft_board} cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\""
    "${soft_board_values} ${attributes}" ${soft_board_wall})
  set(failures ${failures} PARENT_SCOPE)
endfunction()
board_case(board_conductivity_at_bound
  "Thermal conductivity 'lambda' of material 'Soft board' (Id 10017) is 1e-06 but must be > 1e-06 and <= 1000!"
  "lambda=\"0.000001\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\"")
board_case(board_conductivity_above
  "Thermal conductivity 'lambda' of material 'Soft board' (Id 10017) is 1001 but must be > 1e-06 and <= 1000!"
  "lambda=\"1001\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\"")
board_case(board_density_above
  "Density 'rho' of material 'Soft board' (Id 10017) is 100001 but must be between 1 and 100000!"
  "lambda=\"0.04\" rho=\"100001\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\"")
board_case(board_capacity_below
  "Heat capacity 'cT' of material 'Soft board' (Id 10017) is 0.5 but must be between 1 and 10000!"
  "lambda=\"0.04\" rho=\"150\" cT=\"0.5\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\"")
board_case(board_latent_heat_negative
  "Phase change enthalpy 'HPCM' of material 'Soft board' (Id 10017) is -1 but must be between 0 and 350000!"
  "lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"-1\" TPCMLow=\"23\"")
board_case(board_pcm_below_freezing
  "Phase change temperature 'TPCMLow' of material 'Soft board' (Id 10017) is -5 but must be between 0 and 100!"
  "lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"100000\" TPCMLow=\"-5\"")
# a latent heat in J/kg typed as kJ/kg, a window beyond single glazing without surface
# resistances and a conductivity beyond silver are no building materials
board_case(board_latent_heat_above
  "Phase change enthalpy 'HPCM' of material 'Soft board' (Id 10017) is 1000000000 but must be between 0 and 350000!"
  "lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"1e9\" TPCMLow=\"23\"")
board_case(board_latent_heat_just_above
  "Phase change enthalpy 'HPCM' of material 'Soft board' (Id 10017) is 350001 but must be between 0 and 350000!"
  "lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"350001\" TPCMLow=\"23\"")
refusal_case(window_u_above_single_glazing
  "Thermal transmittance 'U' of window type 'Bright glazing' (Id 10006) is 10.5 but must be > 0 and <= 10!"
  "${bright_glazing}" "<WindowType id=\"10006\" name=\"en:Bright glazing\" f=\"0.7\" g=\"0.5\" U=\"10.5\">" ${bright_window})
accepted_case(largest_latent_heat "${soft_board} cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\""
  "${soft_board_values} lambda=\"1000\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"350000\" TPCMLow=\"23\"" ${soft_board_wall})

# with the moisture balance the check asks the wall model's questions of every layer's material
set(moisture "<TInitial>20</TInitial>" "<TInitial>20</TInitial><MoistureBalanceEnabled>true</MoistureBalanceEnabled>")
refusal_case(moisture_mu_zero "Material 'Soft board' needs a vapour diffusion resistance factor above 0."
  "${soft_board} cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\""
  "${soft_board_values} lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"0\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\""
  ${soft_board_wall} ${moisture})
refusal_case(moisture_no_sorption "Material 'Soft board' not parametrized for moisture calculation."
  "${soft_board} cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\""
  "${soft_board_values} lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0\" wsat=\"0\" HPCM=\"0\" TPCMLow=\"23\""
  ${soft_board_wall} ${moisture})
# without it, the same materials run
accepted_case(no_moisture_mu_zero "${soft_board} cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\""
  "${soft_board_values} lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"0\" w80=\"0\" wsat=\"0\" HPCM=\"0\" TPCMLow=\"23\"" ${soft_board_wall})

refusal_case(window_g_above_one
  "Solar heat gain coefficient 'g' of window type 'Bright glazing' (Id 10006) is 1.01 but must be between 0 and 1!"
  "${bright_glazing}" "<WindowType id=\"10006\" name=\"en:Bright glazing\" f=\"0.7\" g=\"1.01\" U=\"0.8\">" ${bright_window})
refusal_case(window_u_zero
  "Thermal transmittance 'U' of window type 'Bright glazing' (Id 10006) is 0 but must be > 0 and <= 10!"
  "${bright_glazing}" "<WindowType id=\"10006\" name=\"en:Bright glazing\" f=\"0.7\" g=\"0.5\" U=\"0\">" ${bright_window})
set(blind "<ShadingType id=\"3\" name=\"de:Außenliegende Jalousie|en:External venetian blind\" z=\"0.25\"/>")
refusal_case(shading_above_one
  "Shading factor 'z' of shading type 'Own blind' (Id 10003) is 1.2 but must be between 0 and 1!"
  "${blind}" "<ShadingType id=\"10003\" name=\"en:Own blind\" z=\"1.2\"/>" "<shadingTypeId>3</shadingTypeId>" "<shadingTypeId>10003</shadingTypeId>")
# a foil of 0.2 mm and a material without phase change whose unused melting point lies below
# freezing run as they read
accepted_case(foil_layer "${thin_layer}" "<Layer materialId=\"13\" d=\"0.0002\"/>" ${soft_wall})
accepted_case(no_pcm_below_freezing "${soft_board} cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"23\""
  "${soft_board_values} lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\" TPCMLow=\"-5\"" ${soft_board_wall})

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failure(s)")
endif()
