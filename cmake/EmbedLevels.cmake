# Writes OUT: a C++ source holding every level file of DIR as a string, so the game
# reads its levels without loose files (a phone build has no folder to read).
file(GLOB files RELATIVE ${DIR} ${DIR}/*.json)
list(SORT files)
set(body "")
foreach(name ${files})
  file(READ ${DIR}/${name} text)
  string(FIND "${text}" ")level\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name}: contains the raw-string end marker )level\"")
  endif()
  string(APPEND body "      {\"${name}\", R\"level(${text})level\"},\n")
endforeach()
file(WRITE ${OUT}.tmp "// Generated from content/levels/*.json by cmake/EmbedLevels.cmake: do not edit.\n"
  "#include \"content/levels/LevelLoader.h\"\n\n"
  "namespace sc::content {\n"
  "const std::vector<EmbeddedLevelFile>& EmbeddedLevelFiles() {\n"
  "  static const std::vector<EmbeddedLevelFile> files{\n${body}  };\n"
  "  return files;\n}\n}  // namespace sc::content\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
