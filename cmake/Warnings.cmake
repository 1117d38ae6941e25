# One warning list for every target of ours. CI turns warnings into errors with
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
function(quenvik_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wsign-conversion -Wundef -Wnon-virtual-dtor)
  # GCC 12 at -O3 reports -Wrestrict inside std::string's operator+ where
  # there is no overlap (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
