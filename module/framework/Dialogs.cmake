# Lookups, filter builder, numeric edit, login confirmation and reason dialog.
list(APPEND FRAMEWORK_SOURCES
    C_FiltroGlobal2.cpp
    C_PesquisaGlobal.cpp
    C_PesquisaGlobal2.cpp
    C_PesquisaGlobal5.cpp
    C_PesquisaGlobalXE.cpp
    DBCtrlGrid.cpp
    NumEdit.cpp
    U_Login_Confirmacao.cpp
    U_MotivoSintegra.cpp)
