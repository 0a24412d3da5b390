#include "module/orders/list/U_Adiciona_Pedido_Romaneio_Carregamento.h"

#include "module/framework/U_TORQA.h"
#include "platform/db/Query.h"
#include "module/orders/list/RomaneioMensagens.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Services.h"

#include <map>

using namespace romaneio;

TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento = nullptr;

namespace {
// The scratch list of the orders about to go on a list, for the cost-object check.
constexpr int kChavePedidosIncluir = 20;
}  // namespace

TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(QWidget* owner)
    : TF_AdicionaPedidoRomaneio(owner, TTela::Carregamento, QStringLiteral("F_AdicionaPedidoRomaneioCarregamento")) {
    if (!F_AdicionaPedidoRomaneioCarregamento) F_AdicionaPedidoRomaneioCarregamento = this;
}

TF_AdicionaPedidoRomaneioCarregamento::~TF_AdicionaPedidoRomaneioCarregamento() {
    if (F_AdicionaPedidoRomaneioCarregamento == this) F_AdicionaPedidoRomaneioCarregamento = nullptr;
}

void TF_AdicionaPedidoRomaneioCarregamento::ValidaObjetoCustoRomaneio(const std::vector<double>& Pedidos,
                                                                      double Romaneio) {
    if (Pedidos.empty()) return;
    LimpaClausulaIn(kChavePedidosIncluir);
    for (double p : Pedidos) InsereClausulaIn(kChavePedidosIncluir, base::Variant::FromFloat(p));
    auto q = NovaQuery();
    q->SQL.SetText(kSqlObjetoCustoDiferente);
    q->ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(kChavePedidosIncluir);
    q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(Romaneio);
    q->Open();
    std::map<double, bool> diferentes;
    for (q->First(); !q->Eof(); q->Next()) diferentes[q->Fields(0)->AsFloat()] = true;
    LimpaClausulaIn(kChavePedidosIncluir);
    // The first of the given orders, in their order, names the fault.
    for (double p : Pedidos)
        if (diferentes.count(p)) {
            ui::MessageDlg(kMsgObjetoCusto.arg(QString::number(p, 'f', 0)), ui::mtError, ui::mbOK);
            throw base::EAbort();
        }
}
