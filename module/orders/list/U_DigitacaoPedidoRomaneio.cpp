// The order list's load-list handlers: "&Gerar Romaneio" hands the listed orders to the
// assignment screen, and the two checks the assignment screens call back (one freight modality
// per load list; a customer with overdue receivables only with a supervisor's consent).
#include "module/framework/U_Login_Confirmacao.h"
#include "module/framework/U_TORQA.h"
#include "platform/db/Query.h"
#include "module/orders/list/RomaneioMensagens.h"
#include "module/orders/list/RomaneioSql.h"
#include "module/orders/list/U_Adiciona_Pedido_Romaneio.h"
#include "module/orders/list/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "module/framework/U_Datamodule_Library.h"
#include "platform/db/TransactionScope.h"
#include "platform/db/engine/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Services.h"

#include <memory>
#include <vector>

using namespace romaneio;

int romaneio::InsereListados(db::TDataSet& Lista, int Chave) {
    if (Lista.IsEmpty()) return 0;
    // The keys as the list shows them, each order once (an order with two invoices is two rows).
    ora::Binds::NumberList pedidos;
    pedidos.reserve(size_t(Lista.RecordCount()));
    // The walk is not the user's: the row handlers (the list's button states) run once, on the
    // first row, at the end.
    auto aoRolar = std::move(Lista.AfterScroll);
    Lista.AfterScroll = nullptr;
    Lista.DisableControls();
    try {
        double anterior = -1;
        for (Lista.First(); !Lista.Eof(); Lista.Next()) {
            db::TField* f = Lista.FieldByName("SEQUENCIAL_PEDIDO");
            if (f->IsNull()) continue;
            const double pedido = f->AsFloat();
            if (pedido != anterior) pedidos.push_back(base::Variant::FromFloat(pedido));
            anterior = pedido;
        }
    } catch (...) {
        Lista.AfterScroll = std::move(aoRolar);
        Lista.EnableControls();
        throw;
    }
    Lista.AfterScroll = std::move(aoRolar);
    Lista.First();
    Lista.EnableControls();
    if (pedidos.empty()) return 0;

    // One INSERT ... SELECT over the keys bound as one collection (all keys or none), one commit.
    db::TransactionScope escopo(DataModule_Library->Database1);
    ora::Session* sessao = DataModule_Library->Database1.Handle();
    if (!sessao) throw base::Exception(QStringLiteral("Sem conexão com o banco de dados."));
    const int quantos = int(pedidos.size());
    ora::Binds binds;
    binds.set(QStringLiteral("CHAVE"), base::Variant::FromFloat(Chave));
    binds.setNumberList(QStringLiteral("NUMEROS"), std::move(pedidos));
    sessao->execute(kSqlInsereListados, binds);
    escopo.Commit();
    return quantos;
}

void TF_DigitacaoPedido::B_CarregamentoClick(ui::TObject*) {
    if (!B_Carregamento->Enabled()) return;
    auto permissao = NovaQuery();
    permissao->SQL.SetText(kSqlPermiteGerarRomaneio);
    permissao->Open();
    if (permissao->IsEmpty() || permissao->Fields(0)->IsNull() || permissao->Fields(0)->AsInteger() != 1) {
        ui::MessageDlg(kMsgSemPermissaoGerar, ui::mtWarning, ui::mbOK);
        throw base::EAbort();
    }
    // Every listed order, ticked or not, once (an order with two invoices is two rows).
    LimpaClausulaIn(2);
    const int inseridos = MainTable.Active() ? romaneio::InsereListados(MainTable, 2) : 0;
    AbreParametros();
    const bool carregamento =
        !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("utiliza_ordem_carregamento")->AsInteger() != 0;
    std::unique_ptr<TF_AdicionaPedidoRomaneio> tela;
    if (carregamento) {
        auto* f = new TF_AdicionaPedidoRomaneioCarregamento(nullptr);
        F_AdicionaPedidoRomaneioCarregamento = f;
        tela.reset(f);
    } else {
        auto* f = new TF_AdicionaPedidoRomaneio(nullptr);
        F_AdicionaPedidoRomaneio = f;
        tela.reset(f);
    }
    tela->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
    if (inseridos > 0) {
        SubstituiTextoSQL(tela->Q_PedidosRegiao, kMarcadorFiltroPedidos, kFiltroPedidosListados);
        SubstituiTextoSQL(tela->Q_PedidosEquipe, kMarcadorFiltroPedidos, kFiltroPedidosListados);
    }
    tela->ShowModal();
    tela.reset();
    ChamadaTelaDetalhe = true;
    try {
        B_LocalizaClick(this);
    } catch (...) {
        ChamadaTelaDetalhe = false;
        throw;
    }
    ChamadaTelaDetalhe = false;
}

bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio) {
    AbreParametros();
    if (Q_Parametros.IsEmpty() || Q_Parametros.FieldByName("validar_tipo_frete_romaneio")->AsInteger() == 0) return true;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlModalidadesFrete);
    q->ParamByName(QStringLiteral("sequencial_romaneio"))->SetAsFloat(pSequencialRomaneio);
    q->Open();
    if (!q->IsEmpty() && q->FieldByName("Registros")->AsInteger() != 1) {
        ui::Application()->MessageBox(kMsgModalidadesFrete, QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    return true;
}

bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlClienteInadimplente);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(codigoEmpresa);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(codigoCliente);
    q->Open();
    if (q->IsEmpty()) {
        usuarioInclusaoRomaneio = RetornaUsuario();
        dataInclusaoRomaneio = DataHoraServidor();
        return true;
    }
    const QString pergunta =
        kMsgClienteInadimplente.arg(q->FieldByName("CODIGO_CLIENTE")->AsString(), q->FieldByName("RAZAO_SOCIAL")->AsString(),
                                    base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), q->FieldByName("VENCIMENTO")->AsDateTime()));
    if (ui::Application()->MessageBox(pergunta, kCaptionAviso, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) return false;
    std::unique_ptr<TF_Login_Confirmacao> login;
    try {
        login.reset(new TF_Login_Confirmacao(this));
        F_Login_Confirmacao = login.get();
        login->ShowModal();
    } catch (const std::exception&) {
        // A failure inside the login stops silently: the order stays off the list.
        return false;
    }
    if (!login->conectou) return false;
    if (!login->permiteClienteDevRomaneio()) {
        ui::Application()->MessageBox(kMsgSemPermissaoInadimplente, kCaptionAviso, ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    usuarioInclusaoRomaneio = login->current_user;
    dataInclusaoRomaneio = DataHoraServidor();
    return true;
}
