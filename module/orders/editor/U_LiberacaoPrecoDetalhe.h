#pragma once
// TF_LiberacaoPrecoDetalhe ("Detalhes da Liberação de Preço"): the record editor of one price
// release. It has no data set of its own: its controls edit the current row of the release
// list's MainTable, its exits fill that row and saving runs the list's release rules in the
// base's transaction.
//
// TLiberacaoTelaPedido is how the order detail hands an item's price to the editor: while
// vLiberacaoTelaPedido holds one record the editor was opened from an order, and showing
// applies the record (AplicaLiberacaoTelaPedido).
#include "module/framework/C_DetailGrid5.h"
#include "platform/base/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

#include <vector>

class TF_LiberacaoPreco;
namespace detalhe {
struct TMensagem;
}

struct TLiberacaoTelaPedido {
    double CODIGO_CLIENTE = 0;          // the client's entity code
    double CODIGO_EMPRESA = 0;
    double CODIGO_REPRESENTANTE = 0;    // the representative's entity code
    double SEQUENCIAL_TABELA_PRECO = 0;
    QString NUMERO_TABELA;
    double CODIGO_PRODUTO = 0;
    double PRECO_ANTERIOR = 0;
    double PRECO_LIBERADO = 0;
    base::TDateTime DATA = 0;
    double COMISSAO = 0;
    double ALTERA_COMISSAO = 0;
    double PRECO_CUSTO_ANTERIOR = 0;
    double PRECO_CUSTO_LIBERADO = 0;
    double ALTERA_PRECO_CUSTO = 0;
    double VENDA_LIBERADA = 0;
    double LIBERADO_PRECO_FORA_ALCADA = 0;
    double PESO_MINIMO_LIBERACAO = 0;
    double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
    QString CODIGO_CONDICAO_PAGAMENTO;
    double SEQUENCIAL_ITEM_PEDIDO = 0;
};

class TF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco* lista);
    ~TF_LiberacaoPrecoDetalhe() override;

    QString ClassName() const override { return QStringLiteral("TF_LiberacaoPrecoDetalhe"); }

    // --- components
    ui::TPanel* Panel1;
    ui::TDBEdit* DBEdit3;       // CODIGO_ENTIDADE_REPRESENTANTE
    ui::TButton* SpeedButton2;
    ui::TDBText* DBText3;
    ui::TDBEdit* DBEdit1;       // CODIGO_ENTIDADE_CLIENTE
    ui::TButton* SpeedButton8;
    ui::TDBText* DBText1;
    ui::TDBCheckBox* ckhLiberarRede;
    ui::TDBEdit* DBEdit5;       // "Número Tabela"
    ui::TButton* SpeedButton3;
    ui::TDBText* DBText5;
    ui::TDBEdit* DBEdit6;       // CODIGO_CONDICAO_PAGAMENTO
    ui::TButton* SpeedButton4;
    ui::TDBText* DBText6;
    ui::TDBEdit* DBEdit2;       // CODIGO_PRODUTO
    ui::TButton* SpeedButton1;
    ui::TDBText* DBText2;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;  // "Data"
    ui::TPanel* Panel2;
    ui::TDBEdit* DBEdit9;       // PESO_MINIMO_LIBERACAO
    ui::TPanel* Panel3;
    ui::TDBText* DBText4;       // "Preço Anterior"
    ui::TLabel* Label_PrecoLiberado;
    ui::TDBEdit* DBEdit4;       // "Preço Liberado"
    ui::TDBCheckBox* DBChk_VendaLiberada;
    ui::TDBText* DBText8;       // PRECO_CUSTO_ANTERIOR
    ui::TDBEdit* DBEdit8;       // PRECO_CUSTO_LIBERADO
    ui::TDBCheckBox* cxDBCheckBox1;      // ALTERA_PRECO_CUSTO
    ui::TDBEdit* DBEdit7;       // COMISSAO
    ui::TDBCheckBox* AdrockDBCheckBox1;  // ALTERA_COMISSAO
    ui::TDBText* DBText7;       // "Usuário Liberação"
    ui::TGroupBox* gbAcordoComercial;
    ui::TLabel* dblblDescontoFixo;
    ui::TCheckBox* chkDescontoAcrescido;
    ui::TLabel* lblVlrValorTabela;

    db::TQuery Q_Entidade;
    db::TQuery qryAcordoComercial;

    // --- fields
    bool Ativo = false;
    std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;
    // Set when showing could not apply the order's record: the editor closed without a release.
    bool AplicacaoRecusada = false;

    // --- handlers
    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton8Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit5Exit(ui::TObject* Sender);
    void DBEdit6Exit(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void AdrockDBDateTimeEdit1Exit(ui::TObject* Sender);
    void DBEdit9Exit(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);
    void AdrockDBCheckBox1Click(ui::TObject* Sender);
    void cxDBCheckBox1Click(ui::TObject* Sender);

    // --- operations
    void AplicaLiberacaoTelaPedido();
    void SugereTabelaCondicao();
    void SugereTabelaPreco();
    void SugereCondicaoPagamento();
    void HabilitaCondicao(bool Habilita);
    void MostraQuantidadePrevista(bool Mostra);
    void CarregaAcordoComercial(int CodigoRepresentante, int CodigoCliente, int CodigoEmpresa);
    void MostraValorTabela(int DescontoAcrescido, double DescontoFixo, double ValorTabela);

private:
    db::TQuery& Linha() const;
    bool EmEdicao() const;
    base::Variant Campo(const char* nome) const;
    void Define(const char* nome, const base::Variant& valor);
    bool Descentralizada() const;
    // Shows the refusal, focuses the control when it can take focus and aborts.
    [[noreturn]] void Recusa(const detalhe::TMensagem& m, ui::TControl* foco);
    void TravaCampo(ui::TDBEdit* e, bool trava);

    TF_LiberacaoPreco* lista_;
    bool CondicaoAtiva = false;
};

namespace liberacao {
// The module's lookup (or one of the caller's own while none was created) in word-search
// style: the chosen row's column `resultado`, Null on cancel.
base::Variant Pesquisa(QWidget* dono, const QString& sql, int resultado, int coluna, int operador);
}  // namespace liberacao
