#pragma once
// TF_DigitacaoPedido: the sales-order list that Ex_F_DigitacaoPedido opens. The user picks a
// company, a search field with an operator and a value, a period and the situations to show;
// the search fills MainTable from the list statement (PedidoListaSql) with the conditions the
// rules build (PedidoListaRegras). Each row is coloured by the order's situation.
//
// The form holds the controls, the data sets and the handlers; the rules and the SQL live in
// their own units and are tested without widgets.
#include "module/framework/C_EntryGrid5.h"
#include "module/framework/LangDispatcher.h"
#include "module/orders/list/DetalhePedidoCabecalho.h"
#include "module/orders/list/PedidoListaRegras.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <array>
#include <functional>
#include <memory>

class TF_SEFAZ;

namespace ui {
class TDBGrid;
}

// The router identifiers of an order (TORQA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO), 0 without any.
struct TRetornoPedido {
    int idRoteirizador = 0;
    int idRoteirizadorPedido = 0;
};

class TF_DigitacaoPedido : public TF_EntryGrid5 {
public:
    explicit TF_DigitacaoPedido(QWidget* owner = nullptr);
    ~TF_DigitacaoPedido() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedido"); }

    // --- controls: top panel
    ui::TPanel* Panel_Topo;
    ui::TLabel* lbEmpresa;
    ui::TComboBox* ComboEmpresa;  // the companies of Q_Empresa, shown by RAZAO_SOCIAL
    ui::TLabel* lbPeriodo;
    ui::TComboBox* ComboPeriodo;
    ui::TPanel* pnData;
    ui::TDateEdit* Data;
    ui::TLabel* lbA;
    ui::TDateEdit* DataFinal;
    ui::TComboBox* ComboTipoData;
    ui::TLabel* lbPesquisa;
    ui::TComboBox* ComboCampo;
    ui::TComboBox* ComboOperador;
    ui::TEdit* Word_Search;
    ui::TPanel* pnCliente;
    ui::TButton* btnPesquisaCliente;
    ui::TLabel* lbCliente;
    ui::TPanel* pnEquipeVendas;
    ui::TButton* btnPesqEquipeVendas;
    ui::TLabel* lbEquipeVendas;
    ui::TPanel* pnRegiaoVenda;
    ui::TButton* btnPesqRegiaoVenda;
    ui::TLabel* lbRegiaoVenda;
    ui::TPanel* pnl_aguardando_liberacao_preco;
    ui::TCheckBox* cb_somente_aguardando_liberacao;
    // --- situations
    ui::TGroupBox* gbSituacoes;
    ui::TCheckBox* cbIncompletos;
    ui::TCheckBox* cbPendentes;
    ui::TCheckBox* cbAprovados;
    ui::TCheckBox* cbEmExpedicao;
    ui::TCheckBox* cbFaturados;
    ui::TCheckBox* cbCancelados;
    ui::TCheckBox* cbReprovados;
    ui::TCheckBox* cbExpedidos;
    ui::TCheckBox* cbSituacoes;
    ui::TSpeedButton* cxButton1;
    // --- grid and bottom panels
    ui::TDBGrid* grd_Pedido;
    ui::TPanel* Panel_Botoes;
    ui::TButton* B_Carregamento;
    ui::TButton* B_Cancela;
    ui::TButton* B_MoverPedido;
    ui::TPanel* Panel_Selecao;
    ui::TButton* b_SelecionarTodos;
    ui::TButton* b_DesmarcarTodos;
    ui::TButton* b_InverterSelecao;
    ui::TButton* btnExportaExcel;
    ui::TButton* b_Expandir;
    ui::TButton* b_Retrair;
    ui::TMenuItem* Localiza1;
    ui::TMenuItem* Estoque1;
    TsiLang siLang;

    // --- data sets
    db::TQuery Q_ItemPedido;
    db::TDataSource DS_ItemPedido{&Q_ItemPedido};
    db::TQuery Q_Empresa;
    db::TDataSource DS_Empresa{&Q_Empresa};
    db::TQuery Q_Parametros;
    db::TQuery Q_VerificaPermissao;
    db::TQuery Q_Funcionario;
    db::TQuery Q_Nota_Saida;
    db::TQuery Q_VerificaBoletimOcorrencia;
    db::TQuery Q_AcordoComercial;
    db::TQuery Q_EspecieCobranca;
    // The order's seven observation texts (the detail's memo fields): every post applies at once.
    db::TQuery Q_Observacoes;
    db::TUpdateSQL UPD_Observacoes;
    db::TDataSource DS_Observacoes{&Q_Observacoes};

    // --- public state read and set by the other screens
    QString MainTableOriginal;
    QString SqlItemPedido;
    QString origem;
    QString Log;
    QString vFiltro_digitacao_pedido;
    int v_controla_numeracao_pedido = 0;
    QString vCalculoFaturamento;
    int vGerarRomaneioPedido = 0;
    bool validarGravacaoPedido = true;
    bool vSelecao = false;
    bool novo = false;
    bool altera = false;
    bool ChamadaTelaDetalhe = false;
    bool ProcessoSimplificadoExpedicaoManual = false;
    bool vExibirQtdeNegociadaMixProduto = false;
    bool vQtdeNegociadaPorItem = false;
    double codigo_agente = 0;
    double CODIGO_CLIENTE_REFATURAMENTO = 0;
    QString usuarioInclusaoRomaneio;
    base::TDateTime dataInclusaoRomaneio = 0;

    // --- public operations
    void BuscaPermissaoUsuario();
    void setFiltroDigitacaoPedido(const QString& tipo) { vFiltro_digitacao_pedido = tipo; }
    void visualizaPedido(bool ativa);
    QString EqpVenda() const;
    QString RegVenda() const;
    void verificaTodasSituacoes();
    // The audit row: written (and log cleared) only when the configuration enables it.
    void Registra_Log_Torqa(QString& log, const QString& action, const QString& form);
    void geraRegistroNumeroReservado();
    // Load lists (U_DigitacaoPedidoRomaneio.cpp): the hand-off to the assignment screen and the
    // checks it calls back.
    void B_CarregamentoClick(ui::TObject* Sender);
    bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio);
    bool validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa);

    // The chosen company (Q_Empresa's key), 0 without one.
    double EmpresaEscolhida() const;
    // The search as the controls describe it, for the rules.
    pedidos::TPesquisa PesquisaDosControles() const;

    // --- handlers
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormDestroy(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender);
    void B_NovoClick(ui::TObject* Sender);
    void btnExportaExcelClick(ui::TObject* Sender);
    void MainTableNewRecord(db::TDataSet* DataSet);
    void verificaPedidoPedentes();
    void verificaPedidoEntregaFutura();
    void MainTableAfterOpen(db::TDataSet* DataSet);
    void MainTableAfterInsert(db::TDataSet* DataSet);
    void MainTableBeforeEdit(db::TDataSet* DataSet);
    void MainTableAfterCancel(db::TDataSet* DataSet);
    void MainTableAfterPost(db::TDataSet* DataSet);
    void ComboCampoCloseUp(ui::TObject* Sender);
    void ComboPeriodoChange(ui::TObject* Sender);
    void ComboEmpresaCloseUp(ui::TObject* Sender);
    void Word_SearchChange(ui::TObject* Sender);
    void Word_SearchEnter(ui::TObject* Sender);
    void Word_SearchExit(ui::TObject* Sender);
    void Word_SearchKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void cbSituacoesClick(ui::TObject* Sender);
    void SituacaoClick(ui::TObject* Sender);
    void cxButton1Click(ui::TObject* Sender);
    void view_PedidoFocusedRecordChanged();
    void view_PedidoCustomDrawCell(const QString& SituacaoPed, bool Selecionada, QColor& Fundo, QColor& Texto) const;
    void MarcaImpressao(int Modo);  // 1 tick all, 0 untick all, -1 invert
    void btnPesquisaClienteClick(ui::TObject* Sender);
    void btnPesqEquipeVendasClick(ui::TObject* Sender);
    void btnPesqRegiaoVendaClick(ui::TObject* Sender);

    // --- header validation before posting and the customers' registry check
    // (U_DigitacaoPedidoValidacao.cpp)
    void MainTableBeforePost(db::TDataSet* DataSet);
    // The registry situation letter of one customer ("H", "B", "N"); writes the occurrence and
    // block rows. Never fails for the lookup; database errors of the customer's query do.
    QChar ConsultaSituacaoClienteSEFAZ(double CodigoCliente, double CodigoEmpresa);
    // SITUACAO_SEFAZ_REMESSA of the current header and the detail's remittance panel.
    void ConsultaClienteNotaRemessaSituacaoSEFAZ();
    // The list's own registry lookup, created with the list and freed with it.
    std::unique_ptr<TF_SEFAZ> SEFAZ;
    // Finds the open order detail for the validation; empty: F_DigitacaoPedidoDetalhe when it
    // implements the interface. nullptr: none open.
    std::function<IDetalhePedidoCabecalho*()> DetalheCabecalho;
    IDetalhePedidoCabecalho* DetalheAberto() const;
    // --- commands on an order (U_DigitacaoPedidoComandos.cpp)
    void B_CancelaClick(ui::TObject* Sender);
    void Cancela_Pedido(double pedido);
    TRetornoPedido verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido);
    // Each removal runs in one transaction (the caller's when one is open).
    void excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido);
    void excluiIntegracao(int codigoEmpresa, int sequencialPedido);
    void excluiPedido(int codigoEmpresa, int sequencialPedido);
    // Runs inside the delete's transaction: a failed delete keeps the reservation.
    void MainTableBeforeDelete(db::TDataSet* DataSet);
    void B_MoverPedidoClick(ui::TObject* Sender);
    // Fills key 2 with the ticked orders (else the current one) and opens the print form.
    void B_PrintClick(ui::TObject* Sender);
    // "Est&oque" and the popup item "Estoque": the stock-balance screen, modally.
    void B_Pesquisa_PrincipalClick(ui::TObject* Sender);
    // Closes and opens MainTable with its statement and parameters and goes back to the
    // order that was current (or the same row number) when it is still there.
    void ReabreLista();

private:
    void LigaComandos();  // binds the handlers of U_DigitacaoPedidoComandos.cpp
    std::array<ui::TCheckBox*, pedidos::kSituacoes> CaixasSituacao() const;
    // Creates the order detail, runs `abre` on it (NovoRegistro or AlteraRegistro), then
    // searches again and returns to the order; the detail is released on every path.
    void AbreDetalhe(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& abre);
    void AbreParametros();
    void HabilitaPeriodoESituacoes();
    void PreencheChave2();
    void EscolhePesquisa(const QString& sql);  // a lookup's chosen code into the search box
    bool mudandoSituacoes_ = false;
};

extern TF_DigitacaoPedido* F_DigitacaoPedido;
