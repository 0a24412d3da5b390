// The item editor's box and pallet reservations: the group " Reservas " on "Critério
// Expedição" lists the item's boxes and pallets, how many units the item has and how many are
// still missing; the selection dialogs add reservations and the delete buttons remove one. Each
// change is written at once, in a transaction of its own, outside the item's cached updates; a
// new item is saved first, so a reservation never points at an item that was never stored.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/ReservaMensagens.h"
#include "module/orders/editor/ReservaRegras.h"
#include "module/orders/editor/ReservaSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheProduto.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"

#include <cmath>

using namespace reserva;

namespace {

ui::TLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w) {
    auto* l = new ui::TLabel(pai, QString::fromLatin1(nome), texto);
    l->SetBounds(x, y, w, 18);
    return l;
}

ui::TButton* Botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w) {
    auto* b = new ui::TButton(pai, QString::fromLatin1(nome), texto);
    b->SetBounds(x, y, w, 24);
    return b;
}

ui::TDBGrid* Grade(QWidget* pai, const char* nome, db::TDataSource* ds, int x, int y, int w, int h) {
    auto* g = new ui::TDBGrid(pai, QString::fromLatin1(nome));
    g->SetBounds(x, y, w, h);
    // Rows are not edited in place; they change through the reserve and delete buttons.
    g->SetReadOnly(true);
    g->SetDataSource(ds);
    return g;
}

// Rounds to the nearest whole number, since a plain cast would turn 11.9999 into 11 instead of 12.
int Inteiro(double v) { return int(std::lround(v)); }

}  // namespace

// ------------------------------------------------------------------ creation

void TF_DigitacaoPedidoDetalheProduto::CriaReservas() {
    // Builds the controls and prepares the queries without opening them. The queries need an
    // item's key, which AtualizaDadosReserva supplies, so that method has to run before the lists
    // and figures mean anything.
    QWidget* p = TabSheet2;
    // The criteria keep the upper part of the page; the reservations take the lower.
    gbCriterioExpedicao->SetBounds(4, 126, 790, 200);
    DBGrid1->SetBounds(8, 46, 770, 146);
    gbReservas = new ui::TGroupBox(p, QStringLiteral("gbReservas"), QStringLiteral(" Reservas "));
    // The criteria box ends at 126 + 200 = 326, so this group starts just below it. Changing the
    // height of one means moving the other.
    gbReservas->SetBounds(4, 330, 790, 184);

    btnReservaCaixa = Botao(gbReservas, "btnReservaCaixa", QStringLiteral("Reservar Caixas"), 8, 18, 120);
    btnExcluiReservaCaixa = Botao(gbReservas, "btnExcluiReservaCaixa", QStringLiteral("Excluir Caixa"), 132, 18, 110);
    btnReservaPallet = Botao(gbReservas, "btnReservaPallet", QStringLiteral("Reservar Pallets"), 400, 18, 120);
    btnExcluiReservaPallet = Botao(gbReservas, "btnExcluiReservaPallet", QStringLiteral("Excluir Pallet"), 524, 18, 110);
    lblTotalDoITem = Rotulo(gbReservas, "lblTotalDoITem", QStringLiteral("Total do Ítem:"), 644, 16, 90);
    // This caption and the one of lblFaltamValor are starting texts, replaced by
    // AtualizaDadosReserva.
    lblTotalDoITemValor = Rotulo(gbReservas, "lblTotalDoITemValor", QStringLiteral("00"), 736, 16, 46);
    lblFaltam = Rotulo(gbReservas, "lblFaltam", QStringLiteral("Faltam:"), 644, 34, 90);
    lblFaltamValor = Rotulo(gbReservas, "lblFaltamValor", QStringLiteral("0"), 736, 34, 46);

    DBGridReservaCaixas = Grade(gbReservas, "DBGridReservaCaixas", &DS_ReservaCaixa, 8, 54, 384, 122);
    DBGridReservaCaixas->AddColumn(QStringLiteral("ID_LOTE_ENTRADA"), QStringLiteral("Número Caixa"), 86);
    DBGridReservaCaixas->AddColumn(QStringLiteral("ID_PALLET"), QStringLiteral("Pallet"), 50);
    DBGridReservaCaixas->AddColumn(QStringLiteral("CAMARA_DESCRICAO"), QStringLiteral("Câmara"), 110);
    DBGridReservaCaixas->AddColumn(QStringLiteral("ENDERECO_DESCRICAO"), QStringLiteral("Endereço"), 110);
    DBGridResrvaPallet = Grade(gbReservas, "DBGridResrvaPallet", &DS_ReservaPallet, 400, 54, 382, 122);
    DBGridResrvaPallet->AddColumn(QStringLiteral("ID_PALLET"), QStringLiteral("Pallet"), 50);
    DBGridResrvaPallet->AddColumn(QStringLiteral("CAMARA_DESCRICAO"), QStringLiteral("Câmara"), 100);
    DBGridResrvaPallet->AddColumn(QStringLiteral("ENDERECO_DESCRICAO"), QStringLiteral("Endereço"), 100);
    DBGridResrvaPallet->AddColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde."), 50);
    DBGridResrvaPallet->AddColumn(QStringLiteral("QUANTIDADE_RESERVADA"), QStringLiteral("Reserva"), 56);

    Q_ReservaCaixa.Name = QStringLiteral("Q_ReservaCaixa");
    // Besides the grid's columns, this statement has to return ID_ITEM_RESERVA_CAIXA, which no
    // column shows but btnExcluiReservaCaixaClick reads as the key to delete. The pallet statement
    // needs ID_ITEM_RESERVA_PALLET in the same way.
    Q_ReservaCaixa.SQL.SetText(kSqlReservaCaixa);
    Q_ReservaPallet.Name = QStringLiteral("Q_ReservaPallet");
    Q_ReservaPallet.SQL.SetText(kSqlReservaPallet);
    Q_Reserva.Name = QStringLiteral("Q_Reserva");
    Q_Reserva.SQL.SetText(kSqlTotalReserva);

    btnReservaCaixa->OnClick = [this](ui::TObject* s) { btnReservaCaixaClick(s); };
    btnExcluiReservaCaixa->OnClick = [this](ui::TObject* s) { btnExcluiReservaCaixaClick(s); };
    btnReservaPallet->OnClick = [this](ui::TObject* s) { btnReservaPalletClick(s); };
    btnExcluiReservaPallet->OnClick = [this](ui::TObject* s) { btnExcluiReservaPalletClick(s); };
}

// ------------------------------------------------------------------ figures

base::Variant TF_DigitacaoPedidoDetalheProduto::ItemReservado() const { return CampoItem("SEQUENCIAL_ITEM_PEDIDO"); }

// The item's quantity is taken as whole units, so it can be compared with the reserved total.
int TF_DigitacaoPedidoDetalheProduto::QuantidadeItemReserva() const { return Inteiro(CampoItem("QUANTIDADE").toFloat()); }

int TF_DigitacaoPedidoDetalheProduto::TotalReserva() const {
    // A closed or empty query counts as nothing reserved, so the figures can still be worked out.
    // The result is only as fresh as the last opening of Q_Reserva.
    if (!Q_Reserva.Active() || Q_Reserva.IsEmpty()) return 0;
    return Inteiro(Q_Reserva.FieldByName("TOTAL_RESERVA")->AsFloat());
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() {
    // The key is read once, so the three queries are all opened for the same item.
    const base::Variant item = ItemReservado();
    // Each query is closed before its parameters change, so that opening it runs the statement
    // again for the current item instead of keeping the old rows.
    Q_ReservaPallet.Close();
    Q_ReservaPallet.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(item);
    // The pallet list also depends on the product, unlike the box list and the total.
    Q_ReservaPallet.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetValue(CampoItem("SEQUENCIAL_PRODUTO"));
    Q_ReservaPallet.Open();
    Q_ReservaCaixa.Close();
    Q_ReservaCaixa.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(item);
    Q_ReservaCaixa.Open();
    Q_Reserva.Close();
    Q_Reserva.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->SetValue(item);
    Q_Reserva.Open();
    // This must come after Q_Reserva is reopened, because TotalReserva reads the total from it;
    // earlier, the labels would show the figures from before the change.
    const TFigurasReserva f = FigurasReserva(QuantidadeItemReserva(), TotalReserva());
    lblFaltamValor->SetCaption(f.faltam);
    lblTotalDoITemValor->SetCaption(f.total);
}

// ------------------------------------------------------------------ adding

void TF_DigitacaoPedidoDetalheProduto::btnReservaCaixaClick(ui::TObject*) {
    if (Inserindo()) GravaItemAntesDosCriterios();
    F_DigitacaoPedidoDetalheReservaCaixa = new TF_DigitacaoPedidoDetalheReservaCaixa(this);
    // The product is read after the possible save above, from the item as it then stands.
    F_DigitacaoPedidoDetalheReservaCaixa->Seleciona(CampoItem("SEQUENCIAL_PRODUTO").toFloat());
}

// Follows the same steps as the box reservation: save a new item, create the dialog, then start
// the selection for the item's product.
void TF_DigitacaoPedidoDetalheProduto::btnReservaPalletClick(ui::TObject*) {
    if (Inserindo()) GravaItemAntesDosCriterios();
    F_DigitacaoPedidoDetalheReservaPallet = new TF_DigitacaoPedidoDetalheReservaPallet(this);
    F_DigitacaoPedidoDetalheReservaPallet->Seleciona(CampoItem("SEQUENCIAL_PRODUTO").toFloat());
}

// ------------------------------------------------------------------ removing

void TF_DigitacaoPedidoDetalheProduto::ExcluiReserva(db::TQuery& Reservas, const char* Chave, const QString& Sql) {
    // Chave names both the key field in the list and the parameter in Sql, so the two must be
    // spelled the same. The key comes from the list's current row, so callers must first make sure
    // that the list is open and not empty.
    const base::Variant chave = Reservas.FieldByName(Chave)->Value();
    // The scope is open before the delete runs. If ExecSQL throws, Commit is not reached and the
    // caller's refresh is skipped too.
    db::TransactionScope transacao(*Reservas.Database());
    auto q = NovaQuery();
    q->SQL.SetText(Sql);
    q->ParamByName(QString::fromLatin1(Chave))->SetValue(chave);
    q->ExecSQL();
    transacao.Commit();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaCaixaClick(ui::TObject*) {
    // With no current row there is no key to delete, so the click does nothing and asks nothing.
    if (!Q_ReservaCaixa.Active() || Q_ReservaCaixa.IsEmpty()) return;
    // Any answer other than yes, including closing the question, leaves the reservation in place.
    if (Mostra(kMsgExcluiCaixa) != ui::mrYes) return;
    ExcluiReserva(Q_ReservaCaixa, "ID_ITEM_RESERVA_CAIXA", kSqlExcluiReservaCaixa);
    // The delete ran through a separate query, so the list still holds the removed row until it is
    // reopened. This also brings the total and the missing units up to date.
    AtualizaDadosReserva();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaPalletClick(ui::TObject*) {
    // ExcluiReserva reads the current pallet row, so an unopened or empty list stops here.
    if (!Q_ReservaPallet.Active() || Q_ReservaPallet.IsEmpty()) return;
    if (Mostra(kMsgExcluiPallet) != ui::mrYes) return;
    // The field name and the statement belong together: passing the box key with the pallet
    // statement would look for a parameter of another name.
    ExcluiReserva(Q_ReservaPallet, "ID_ITEM_RESERVA_PALLET", kSqlExcluiReservaPallet);
    AtualizaDadosReserva();
}
