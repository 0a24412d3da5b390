# Tests of the lookups, filter builder, numeric edit, login confirmation and reason dialog.
list(APPEND FRAMEWORK_TESTS
    DialogsFiltroTest.cpp
    DialogsLoginTest.cpp
    DialogsNumEditTest.cpp
    DialogsPesquisaTest.cpp)
