#include "module/framework/C_PesquisaGlobal2.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : TF_PesquisaGlobal5(owner, Variante{QStringLiteral("F_PesquisaGlobal2"),
                                         {QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                          QStringLiteral("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
                                          QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                                          QStringLiteral("<>")},
                                         QStringLiteral("B_Pesquisa"),
                                         QStringLiteral("&Pesquisar"),
                                         false,
                                         false}),
      B_Pesquisa(B_Localiza) {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = this;
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
    if (F_PesquisaGlobal2 == this) F_PesquisaGlobal2 = nullptr;
}
