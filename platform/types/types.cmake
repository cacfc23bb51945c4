# Type classes of the platform layer. Their tables are generated at build time
# from the CSV files in data/ by typegen, a small host program; the enumerations
# and constant declarations in the public headers are generated regions, kept
# current by the target quorl_update_type_headers and checked by a test.
set(QUORL_TYPES_DIR ${CMAKE_CURRENT_SOURCE_DIR}/types)
set(QUORL_TYPE_DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(QUORL_TYPE_OMITTED_CONSTANTS ${QUORL_TYPES_DIR}/constants_omitted.csv)

add_library(quorl_typegen_lib STATIC
  ${QUORL_TYPES_DIR}/generator/CsvTable.cpp
  ${QUORL_TYPES_DIR}/generator/TableSet.cpp
  ${QUORL_TYPES_DIR}/generator/HeaderRegions.cpp
  ${QUORL_TYPES_DIR}/generator/TableEmitter.cpp)
target_include_directories(quorl_typegen_lib PUBLIC ${QUORL_TYPES_DIR}/generator)
quorl_warnings(quorl_typegen_lib)

add_executable(quorl_typegen ${QUORL_TYPES_DIR}/generator/typegen.cpp)
target_link_libraries(quorl_typegen PRIVATE quorl_typegen_lib)
quorl_warnings(quorl_typegen)

set(QUORL_TYPE_CSV_FILES
  ${QUORL_TYPE_DATA_DIR}/bullet_types.csv
  ${QUORL_TYPE_DATA_DIR}/damage_types.csv
  ${QUORL_TYPE_DATA_DIR}/errors.csv
  ${QUORL_TYPE_DATA_DIR}/explosion_types.csv
  ${QUORL_TYPE_DATA_DIR}/game_types.csv
  ${QUORL_TYPE_DATA_DIR}/misc_enums.csv
  ${QUORL_TYPE_DATA_DIR}/orders.csv
  ${QUORL_TYPE_DATA_DIR}/player_types.csv
  ${QUORL_TYPE_DATA_DIR}/races.csv
  ${QUORL_TYPE_DATA_DIR}/tech_types.csv
  ${QUORL_TYPE_DATA_DIR}/unit_command_types.csv
  ${QUORL_TYPE_DATA_DIR}/unit_size_types.csv
  ${QUORL_TYPE_DATA_DIR}/unit_types.csv
  ${QUORL_TYPE_DATA_DIR}/upgrade_types.csv
  ${QUORL_TYPE_DATA_DIR}/weapon_types.csv)

set(QUORL_GENERATED_TYPE_HEADERS
  BulletType Color CoordinateType DamageType Error EventType ExplosionType Flag GameType Input Latency Order
  PlayerType Race TechType UnitCommandType UnitSizeType UnitType UpgradeType WeaponType)
list(TRANSFORM QUORL_GENERATED_TYPE_HEADERS
  REPLACE "(.+)" "${CMAKE_CURRENT_SOURCE_DIR}/include/BWAPI/\\1.h")
# For the test that the headers are current.
set_target_properties(quorl_typegen PROPERTIES
  QUORL_DATA_DIR ${QUORL_TYPE_DATA_DIR}
  QUORL_OMITTED_CONSTANTS ${QUORL_TYPE_OMITTED_CONSTANTS}
  QUORL_GENERATED_HEADERS "${QUORL_GENERATED_TYPE_HEADERS}")

set(QUORL_TYPE_DATA_OUT ${CMAKE_CURRENT_BINARY_DIR}/typedata)
add_custom_command(
  OUTPUT ${QUORL_TYPE_DATA_OUT}/TypeData.h ${QUORL_TYPE_DATA_OUT}/TypeData.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORL_TYPE_DATA_OUT}
  COMMAND quorl_typegen tables ${QUORL_TYPE_DATA_DIR} ${QUORL_TYPE_OMITTED_CONSTANTS} ${QUORL_TYPE_DATA_OUT}
  DEPENDS quorl_typegen ${QUORL_TYPE_CSV_FILES} ${QUORL_TYPE_OMITTED_CONSTANTS}
  COMMENT "Generating the type tables from the CSV files"
  VERBATIM)

add_custom_target(quorl_update_type_headers
  COMMAND quorl_typegen headers ${QUORL_TYPE_DATA_DIR} ${QUORL_TYPE_OMITTED_CONSTANTS} ${QUORL_GENERATED_TYPE_HEADERS}
  DEPENDS quorl_typegen
  COMMENT "Regenerating the enumerations and constants in the type headers"
  VERBATIM)

target_sources(quorl_platform PRIVATE
  ${QUORL_TYPE_DATA_OUT}/TypeData.h
  ${QUORL_TYPE_DATA_OUT}/TypeData.cpp
  ${QUORL_TYPES_DIR}/TypeTables.h
  ${QUORL_TYPES_DIR}/BulletType.cpp
  ${QUORL_TYPES_DIR}/Color.cpp
  ${QUORL_TYPES_DIR}/DamageType.cpp
  ${QUORL_TYPES_DIR}/Error.cpp
  ${QUORL_TYPES_DIR}/ExplosionType.cpp
  ${QUORL_TYPES_DIR}/GameType.cpp
  ${QUORL_TYPES_DIR}/Order.cpp
  ${QUORL_TYPES_DIR}/PlayerType.cpp
  ${QUORL_TYPES_DIR}/Race.cpp
  ${QUORL_TYPES_DIR}/TechType.cpp
  ${QUORL_TYPES_DIR}/UnitCommandType.cpp
  ${QUORL_TYPES_DIR}/UnitSizeType.cpp
  ${QUORL_TYPES_DIR}/UnitType.cpp
  ${QUORL_TYPES_DIR}/UpgradeType.cpp
  ${QUORL_TYPES_DIR}/WeaponType.cpp)
target_include_directories(quorl_platform PRIVATE ${QUORL_TYPE_DATA_OUT})
