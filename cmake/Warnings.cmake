# One warning list for every target of ours. CI turns warnings into errors with
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
function(quenvik_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wsign-conversion -Wundef -Wnon-virtual-dtor)
endfunction()
