# cmake -DXGETTEXT=... -DSOURCE_DIR=... -DSOURCES=list -DOUTPUT=file.pot -P extract.cmake
# The template of every marked text. Written only when its texts changed
# (the date xgettext stamps is left out), so that an edit which marks no new
# text compiles no catalogue again.
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword
          --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2
          --flag=tr:1:c-format --flag=trc:2:c-format --flag=trn:1:c-format --flag=trn:2:c-format
          --add-location=file --sort-output --no-wrap --package-name=quillon-slots
          --directory=${SOURCE_DIR} --files-from=${SOURCES} --output=${OUTPUT}.new
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext could not list the marked texts")
endif()
file(READ ${OUTPUT}.new text)
string(REGEX REPLACE "\"POT-Creation-Date: [^\n]*\n" "" text "${text}")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  if(old STREQUAL text)
    file(REMOVE ${OUTPUT}.new)
    return()
  endif()
endif()
file(WRITE ${OUTPUT} "${text}")
file(REMOVE ${OUTPUT}.new)
