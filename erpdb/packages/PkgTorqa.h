#pragma once
// TORQA.PKG_TORQA: the session's company and the rights of the user on the program in use.
//
//   SET_EMPRESA(p_codigo_empresa IN NUMBER)   makes the company current for the session
//                                             (NULL raises ORA-20000 "Empresa não informada.")
//   GET_EMPRESA RETURN NUMBER                 the session's company (1 until set)
//   SET_PROGRAMA(p_programa IN VARCHAR2)      the program (screen) in use; the ERP program
//                                             sets it before it opens a screen
//   GET_PROGRAMA RETURN VARCHAR2              that program, NULL until set
//   GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE RETURN NUMBER
//                                             1 denies the operation to USER on the program
//
// Rights rule (table TORQA.PERMISSAO_PROGRAMA, USERNAME and PROGRAMA compared without case,
// '*' standing for any user or any program): the most specific row wins, in this order:
//   (USER, program)  (USER, '*')  ('*', program)  ('*', '*')
// and its NO_INSERT / NO_UPDATE / NO_DELETE column is the answer as stored (NULL stays NULL;
// callers read it with NVL(...,0)). With no row at all the answer is 0: everything allowed.
// With no program set only the '*' program rows apply.
#include "platform/db/engine/Session.h"

namespace erpdb::packages {

void registerPkgTorqa(ora::ServerRegistry& registry);

}  // namespace erpdb::packages
