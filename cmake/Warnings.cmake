# One warning set for every target of the project.
function(dh_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(DH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
