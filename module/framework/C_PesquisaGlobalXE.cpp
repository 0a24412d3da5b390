#include "module/framework/C_PesquisaGlobalXE.h"

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget* owner)
    : TF_PesquisaGlobal5(owner, Variante{QStringLiteral("F_PesquisaGlobalXE"),
                                         {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                          QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                                          QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                          QStringLiteral("<>")},
                                         QStringLiteral("B_Localiza"),
                                         QStringLiteral("&Localizar"),
                                         true,
                                         true}) {
    if (!F_PesquisaGlobalXE) F_PesquisaGlobalXE = this;
}

TF_PesquisaGlobalXE::~TF_PesquisaGlobalXE() {
    if (F_PesquisaGlobalXE == this) F_PesquisaGlobalXE = nullptr;
}
