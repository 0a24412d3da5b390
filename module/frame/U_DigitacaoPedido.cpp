#include "module/frame/U_DigitacaoPedido.h"

#include "module/framework/U_Datamodule_Library.h"

TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

TF_DigitacaoPedido::TF_DigitacaoPedido(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_DigitacaoPedido")), siLang(this) {
    SetCaption(QStringLiteral("Digitação Pedido Venda"));
    resize(1000, 640);
    siLang.AddCaption({}, {QStringLiteral("Digitação Pedido Venda"), QStringLiteral("Digitación Pedido de Venta"),
                           QStringLiteral("Sales Order Entry")});
    if (DataModule_Library) siLang.SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
    if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}
