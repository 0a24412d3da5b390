// The order list's commands on one order: cancelling ("&Cancela"), moving to another company
// ("&Mover"), the removal routines and what runs before a header row is deleted.
#include "module/framework/U_TORQA.h"
#include "module/orders/list/PedidoComandosMensagens.h"
#include "module/orders/list/PedidoComandosRegras.h"
#include "module/orders/list/PedidoComandosSql.h"
#include "module/orders/list/PedidoListaSql.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/list/U_DigitacaoPedidoCancelamento.h"
#include "module/orders/list/U_DigitacaoPedidoConsultaSaldo.h"
#include "module/orders/list/U_DigitacaoPedidoMover.h"
#include "module/orders/list/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/Services.h"

#include <memory>

using namespace pedidos;

void TF_DigitacaoPedido::LigaComandos() {
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    B_MoverPedido->OnClick = [this](ui::TObject* s) { B_MoverPedidoClick(s); };
    MainTable.BeforeDelete = [this](db::TDataSet* d) { MainTableBeforeDelete(d); };
    B_Print->OnClick = [this](ui::TObject* s) { B_PrintClick(s); };
    B_Pesquisa_Principal->OnClick = [this](ui::TObject* s) { B_Pesquisa_PrincipalClick(s); };
    Estoque1->OnClick = [this](ui::TObject* s) { B_Pesquisa_PrincipalClick(s); };
}

// ------------------------------------------------------------------ cancelling

void TF_DigitacaoPedido::B_CancelaClick(ui::TObject*) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    if (ui::MessageDlg(kMsgConfirmaCancelar, ui::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes) return;
    const double chave = MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    Q_VerificaBoletimOcorrencia.Close();
    Q_VerificaBoletimOcorrencia.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(chave);
    Q_VerificaBoletimOcorrencia.Open();
    if (!Q_VerificaBoletimOcorrencia.IsEmpty()) {
        ui::MessageDlg(kMsgBoletimOcorrencia.arg(MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsString(),
                                                 Q_VerificaBoletimOcorrencia.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsString()),
                       ui::mtWarning, ui::mbOK);
        throw base::EAbort();
    }
    if (MainTable.FieldByName("CONDICAO_PEDIDO")->AsString() != QStringLiteral("FATURADO")) {
        Cancela_Pedido(chave);
        ReabreLista();
        return;
    }
    Q_Nota_Saida.Close();
    Q_Nota_Saida.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(chave);
    Q_Nota_Saida.Open();
    if (!Q_Nota_Saida.IsEmpty() && Q_Nota_Saida.FieldByName("QUANTIDADE")->AsInteger() > 0) {
        ui::MessageDlg(kMsgCancelarNotas, ui::mtWarning, ui::mbOK);
        return;
    }
    if (ui::MessageDlg(kMsgConfirmaCancelamento, ui::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes) return;
    Cancela_Pedido(chave);
    ReabreLista();
}

void TF_DigitacaoPedido::Cancela_Pedido(double pedido) {
    const TRetornoPedido r =
        verificaPedidoTemRoteirizador(static_cast<int>(MainTable.FieldByName("CODIGO_EMPRESA")->AsInteger()),
                                      static_cast<int>(MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsInteger()));
    if (r.idRoteirizador > 0 &&
        ui::MessageDlg(kMsgRoteirizador.arg(r.idRoteirizador), ui::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        throw base::EAbort();
    std::unique_ptr<TF_DigitacaoPedidoCancelamento> dialogo(new TF_DigitacaoPedidoCancelamento(nullptr));
    dialogo->pedido = pedido;
    dialogo->ShowModal();
}

TRetornoPedido TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido) {
    TRetornoPedido r;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlRoteirizadorPedido);
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(pedido);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q->Open();
    if (!q->IsEmpty()) {
        r.idRoteirizador = static_cast<int>(q->FieldByName("ID_RETORNO_ROTEIRIZADOR")->AsInteger());
        r.idRoteirizadorPedido = static_cast<int>(q->FieldByName("ID_RETORNO_ROTEIRIZADOR_PEDIDO")->AsInteger());
    }
    return r;
}

// ------------------------------------------------------------------ removal routines

namespace {

void ExecutaRemocao(const QString& bloco, std::initializer_list<std::pair<const char*, int>> parametros) {
    auto q = NovaQuery();
    q->SQL.SetText(bloco);
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome))->SetAsInteger(valor);
    db::TransactionScope transacao(*q->Database());
    q->ExecSQL();
    transacao.Commit();
}

}  // namespace

void TF_DigitacaoPedido::excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido) {
    ExecutaRemocao(kSqlExcluiRoteirizadorPedido,
                   {{"ID_RETORNO_ROTEIRIZADOR_PEDIDO", idRoteirizadorPedido}, {"CODIGO_EMPRESA", codigoEmpresa}});
}

void TF_DigitacaoPedido::excluiIntegracao(int, int sequencialPedido) {
    ExecutaRemocao(kSqlExcluiIntegracao, {{"SEQUENCIAL_PEDIDO", sequencialPedido}});
}

void TF_DigitacaoPedido::excluiPedido(int codigoEmpresa, int sequencialPedido) {
    // Items, integration rows and the order together: a failure on the order leaves its
    // items in place.
    ExecutaRemocao(kSqlExcluiPedido, {{"SEQUENCIAL_PEDIDO", sequencialPedido}, {"CODIGO_EMPRESA", codigoEmpresa}});
}

void TF_DigitacaoPedido::MainTableBeforeDelete(db::TDataSet*) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlApagaNumeroReservado);
    q->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    q->ExecSQL();
}

// ------------------------------------------------------------------ moving

void TF_DigitacaoPedido::B_MoverPedidoClick(ui::TObject*) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    const QString recusa = RecusaMover(MainTable.FieldByName("SEQUENCIAL_ROMANEIO")->Value(),
                                       MainTable.FieldByName("CONDICAO_PEDIDO")->AsString(),
                                       MainTable.FieldByName("FECHADO")->AsFloat());
    if (!recusa.isEmpty()) {
        ui::MessageDlg(recusa, ui::mtWarning, ui::mbOK);
        return;
    }
    bool movido = false;
    {
        std::unique_ptr<TF_DigitacaoPedidoMover> dialogo(new TF_DigitacaoPedidoMover(this));
        dialogo->ShowModal();
        movido = dialogo->Movido();
    }
    // The row still shows the order as it was: reading it again keeps a second move of the
    // same order from passing the checks above.
    if (movido) ReabreLista();
}

// ------------------------------------------------------------------ reopening

void TF_DigitacaoPedido::ReabreLista() {
    if (!MainTable.Active()) return;
    const int linha = MainTable.RecNo();
    const base::Variant chave =
        MainTable.IsEmpty() ? base::Variant() : MainTable.FieldByName("SEQUENCIAL_PEDIDO")->Value();
    MainTable.Close();
    MainTable.Open();
    if (MainTable.IsEmpty()) return;
    if (!chave.isNull() && MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave)) return;
    if (linha > 0) MainTable.SetRecNo(std::min(linha, MainTable.RecordCount()));
}

// ------------------------------------------------------------------ printing

void TF_DigitacaoPedido::B_PrintClick(ui::TObject*) {
    // The base would list the grid; this list prints its orders through the print form.
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    MainTable.DisableControls();
    struct Reabilita {
        db::TQuery& t;
        ~Reabilita() { t.EnableControls(); }
    } reabilita{MainTable};
    LimpaClausulaIn(2);
    // The ticked rows among those the data set's filter leaves; else the current one.
    const db::TBookmark atual = MainTable.GetBookmark();
    QList<double> marcados;
    for (MainTable.First(); !MainTable.Eof(); MainTable.Next())
        if (MainTable.FieldByName("SELECIONA")->AsString() == QStringLiteral("1")) {
            const double chave = MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
            if (!marcados.contains(chave)) marcados << chave;
        }
    MainTable.GotoBookmark(atual);
    if (marcados.isEmpty()) marcados << MainTable.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    for (double chave : marcados) InsereClausulaIn(2, base::Variant::FromFloat(chave));
    std::unique_ptr<TF_DigitacaoPedidoParametroRelatorio> form(new TF_DigitacaoPedidoParametroRelatorio(this));
    F_DigitacaoPedidoParametroRelatorio = form.get();
    form->ShowModal();
}

// ------------------------------------------------------------------ stock balance

void TF_DigitacaoPedido::B_Pesquisa_PrincipalClick(ui::TObject*) {
    std::unique_ptr<TF_DigitacaoPedidoConsultaSaldo> form(new TF_DigitacaoPedidoConsultaSaldo(this));
    F_DigitacaoPedidoConsultaSaldo = form.get();
    form->ShowModal();
}
