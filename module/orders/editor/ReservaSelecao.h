#pragma once
// The selection screen shared by the box and the pallet reservation dialogs of the item
// editor: the available boxes (or pallets) of the item's product in a grid with a tick each, a
// search by number, "Selecionar Todos" / "Desmarcar Todos" and "&Reservar". What differs between
// the two dialogs is data (TDescricaoReserva: names, captions, statement, key, columns); each
// dialog writes its own reservations in its B_GravaClick. The ticks live only in the selection
// query (cached updates, never applied).
#include "module/framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <vector>

namespace ui {
class TDBGrid;
}

class TF_DigitacaoPedidoDetalheProduto;

struct TDescricaoReserva {
    struct Coluna {
        const char* campo;
        const char* legenda;
        int largura;
    };
    const char* nome;         // the form's name
    const char* caption;
    const char* pesquisa;     // the search button's caption
    const QString* sql;       // the statement up to its conditions
    const QString* condicao;  // the search condition (:PESQUISA)
    const QString* ordem;     // grouping and order after the conditions
    const char* chave;        // the key field of a row
    std::vector<Coluna> colunas;
};

class TF_DigitacaoPedidoDetalheReservaSelecao : public TF_DetailGrid5 {
public:
    TF_DigitacaoPedidoDetalheReservaSelecao(TF_DigitacaoPedidoDetalheProduto* Editor, const TDescricaoReserva& Descricao);
    ~TF_DigitacaoPedidoDetalheReservaSelecao() override;

    ui::TPanel* pnlPesquisa;
    ui::TLabel* lbPesquisa;
    ui::TEdit* Word_Search;
    ui::TButton* B_Pesquisa;
    ui::TButton* b_SelecionarTodos;
    ui::TButton* b_DesmarcarTodos;
    ui::TDBGrid* cxGridSelecao;
    db::TQuery Q_Selecao;
    db::TDataSource DS_Selecao{&Q_Selecao};
    QString SQL_Original;  // the selection's statement as the form defines it
    double SequencialProduto = 0;

    void FormCreate(ui::TObject* Sender);
    void FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key);
    void B_PesquisaClick(ui::TObject* Sender);
    void Word_SearchKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void b_SelecionarTodosClick(ui::TObject* Sender);
    void b_DesmarcarTodosClick(ui::TObject* Sender);

    // Opens the selection for a product (the item's) and shows the dialog modally.
    ui::TModalResult Seleciona(double Produto);
    // The query's rows (from 1) ticked, in query order.
    std::vector<int> Marcados() const;
    base::Variant Valor(int Row, const char* Campo) const;

protected:
    void MarcaTodos(int Valor);
    void Fecha();  // closes after a confirmation

    TF_DigitacaoPedidoDetalheProduto* editor_;
    const TDescricaoReserva& descricao_;
};
