# cmake -DFOLDER=assets -DOUT=artwork.list -P artwork_list.cmake
# One line per picture of FOLDER: its size in bytes and its path in FOLDER.
file(GLOB_RECURSE pictures RELATIVE ${FOLDER} ${FOLDER}/*.svg)
list(SORT pictures)
set(lines "")
foreach(picture IN LISTS pictures)
  file(SIZE ${FOLDER}/${picture} size)
  string(APPEND lines "${size} ${picture}\n")
endforeach()
file(WRITE ${OUT}.new "${lines}")
file(RENAME ${OUT}.new ${OUT})
