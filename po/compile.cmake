# cmake -DMSGMERGE=... -DMSGFMT=... -DPO=xx.po -DPOT=template -DOUTPUT=xx.mo -P compile.cmake
# One language's catalogue: its translations of the texts the template
# lists, each placeholder checked against the English (msgmerge takes the
# template's word that a text is a format), then compiled. A text the
# catalogue lacks is left English here; the catalogue test names it.
set(merged ${OUTPUT}.merged.po)
execute_process(
  COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --no-wrap --output-file=${merged} ${PO} ${POT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PO} cannot be read")
endif()
# A translation that does not fit its English's placeholders is marked
# fuzzy by the merge: checking the fuzzy ones too makes it fail here.
execute_process(
  COMMAND ${MSGFMT} --check-format --check-header --check-domain --use-fuzzy --output-file=/dev/null ${merged}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "placeholders differ from the English text in ${PO} (see above)")
endif()
execute_process(COMMAND ${MSGFMT} --output-file=${OUTPUT}.new ${merged} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PO} cannot be compiled")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new ${merged})
