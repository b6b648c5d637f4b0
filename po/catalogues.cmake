# The texts a player reads, in every language of po/LINGUAS: xgettext lists
# the texts the sources mark (tr, trc, trn) in a template, each po/CODE.po
# is merged with it, checked and compiled by GNU gettext's msgfmt, and the
# compiled catalogues are linked into the runtime as bytes, so that no build
# (the browser's included) reads a file to speak its language.
#
# A translation whose placeholders differ from its English text (%d for %s,
# one missing) fails the build here, where msgfmt checks them.
find_program(XGETTEXT_PROGRAM xgettext REQUIRED)
find_program(MSGMERGE_PROGRAM msgmerge REQUIRED)
find_program(MSGFMT_PROGRAM msgfmt REQUIRED)

set(QS_PO_DIR ${CMAKE_SOURCE_DIR}/po)
set(catalogue_dir ${CMAKE_BINARY_DIR}/po)
set(QS_POT_FILE ${catalogue_dir}/quillon-slots.pot)
file(MAKE_DIRECTORY ${catalogue_dir})

file(GLOB_RECURSE marked_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
list(SORT marked_sources)
string(REPLACE ";" "\n" marked_list "${marked_sources}")
file(CONFIGURE OUTPUT ${catalogue_dir}/sources.txt CONTENT "${marked_list}\n")
list(TRANSFORM marked_sources PREPEND ${CMAKE_SOURCE_DIR}/)

# Each step rewrites its file only when what it holds changed, and leaves a
# stamp: an edit that changes no text compiles nothing again.
add_custom_command(OUTPUT ${QS_POT_FILE}.stamp
  COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${XGETTEXT_PROGRAM} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DSOURCES=${catalogue_dir}/sources.txt -DOUTPUT=${QS_POT_FILE}
          -P ${QS_PO_DIR}/extract.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${QS_POT_FILE}.stamp
  DEPENDS ${marked_sources} ${catalogue_dir}/sources.txt ${QS_PO_DIR}/extract.cmake
  COMMENT "Listing the texts to translate" VERBATIM)

file(STRINGS ${QS_PO_DIR}/LINGUAS QS_LANGUAGES REGEX "^[A-Za-z_]+$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QS_PO_DIR}/LINGUAS)
set(compiled_catalogues)
foreach(code IN LISTS QS_LANGUAGES)
  add_custom_command(OUTPUT ${catalogue_dir}/${code}.mo.stamp
    COMMAND ${CMAKE_COMMAND} -DMSGMERGE=${MSGMERGE_PROGRAM} -DMSGFMT=${MSGFMT_PROGRAM}
            -DPO=${QS_PO_DIR}/${code}.po -DPOT=${QS_POT_FILE} -DOUTPUT=${catalogue_dir}/${code}.mo
            -P ${QS_PO_DIR}/compile.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${catalogue_dir}/${code}.mo.stamp
    DEPENDS ${QS_PO_DIR}/${code}.po ${QS_POT_FILE}.stamp ${QS_PO_DIR}/compile.cmake
    COMMENT "Compiling the ${code} catalogue" VERBATIM)
  list(APPEND compiled_catalogues ${catalogue_dir}/${code}.mo.stamp)
endforeach()

set(catalogue_source ${catalogue_dir}/compiled_catalogues.cpp)
add_custom_command(OUTPUT ${catalogue_source}.stamp
  COMMAND ${CMAKE_COMMAND} "-DLANGUAGES=${QS_LANGUAGES}" -DCATALOGUE_DIR=${catalogue_dir}
          -DOUTPUT=${catalogue_source} -P ${QS_PO_DIR}/embed.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${catalogue_source}.stamp
  DEPENDS ${compiled_catalogues} ${QS_PO_DIR}/embed.cmake
  COMMENT "Linking the catalogues into the program" VERBATIM)
# The source is rewritten only when a catalogue changed, so it is no output
# of the rule (which would stamp it newer at every run): the runtime waits
# for the rule, then compiles the source when it is newer than its object.
add_custom_target(qs_catalogues DEPENDS ${catalogue_source}.stamp)
set_source_files_properties(${catalogue_source} PROPERTIES GENERATED TRUE)
target_sources(qs_runtime PRIVATE ${catalogue_source})
add_dependencies(qs_runtime qs_catalogues)
