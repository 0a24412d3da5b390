#pragma once
// TF_DigitacaoPedidoDetalheProduto ("Detalhe Itens"): the editor of one order item. The order
// detail creates it with itself as owner, hands it its Q_Item_Pedido through NovoRegistro or
// AlteraRegistro (or ExcluiRegistro) and frees it afterwards; every data-aware control is
// bound to the detail's DSQ_Item_Pedido and the header is the detail's MainTable.
//
// Saving posts Q_Item_Pedido; the detail's item checks call back into the public members
// below (VerificaExpedicao, ValidaPermissaoUsuario, validaTabelaPrecoItem, FocaEditAposMensagem)
// and read the state fields and controls they name.
//
// Files:
//   U_DigitacaoPedidoDetalheProduto.cpp  creation, controls, queries, opening, closing, tool bar
//   ProdutoEntrada.cpp                    product code, lookup, unit price, total, commission,
//                                         price table
//   ProdutoQuantidades.cpp                quantities, units, averages, stock, FIFO campaigns
//   ProdutoFaturamento.cpp                the billing-criteria tab
//   ProdutoDialogosPendentes.cpp          shipping criteria, export and reservations (empty)
// Rules without widgets: ProdutoRegras; SQL: ProdutoSql; messages: ProdutoMensagens.
#include "module/framework/C_DetailGrid5.h"
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/ProdutoControles.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <utility>
#include <vector>

class TF_DigitacaoPedidoDetalhe;
class TF_DigitacaoPedido;

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
public:
    explicit TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe* detalhe);
    ~TF_DigitacaoPedidoDetalheProduto() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoDetalheProduto"); }

    // ------------------------------------------------------------------ pages
    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheet1;   // "Geral"
    ui::TTabSheet* TabSheet2;   // "Critério Expedição"
    ui::TTabSheet* TabSheet3;   // "Critério Faturamento"
    ui::TTabSheet* TabSheet4;   // "Observação"
    ui::TTabSheet* tabExportacao;  // "Exportação"
    // ------------------------------------------------------------------ "Geral": product and prices
    ui::TDBEdit* Codigo_Produto;
    ui::TButton* B_Produto;
    ui::TDBText* DBText1;       // NOME
    ui::TDBEdit* DBEdit2;       // QUANTIDADE
    produto::TDBRadioGroup* dbRgTipoUnidadeMedida;  // "U" / "P"
    produto::TDBRadioGroup* AdrockDBRadioGroup2;    // "Forma de Expedição": "L" / "B"
    ui::TDBText* DBText5;       // DESC_UNIDADE
    ui::TPanel* pnlRefaturamento;
    ui::TDBEdit* edtQtdeExpedido;  // QUANTIDADE_EXPEDIDO
    ui::TPanel* pnlItemPedidoQtdeAuxiliar;
    ui::TDBEdit* DBEdit10;      // QUANTIDADE_AUXILIAR
    ui::TDBText* DBText12;      // DESC_UNIDADE_PRODUTO
    ui::TDBEdit* DBEdit3;       // VALOR_UNITARIO
    ui::TLabel* lbDesconto;
    ui::TDBEdit* DBEdit5;       // DESCONTO
    ui::TLabel* lbDescontoPerc;
    ui::TLabel* Label9;         // "Comissão"
    ui::TDBEdit* DBEdit1;       // COMISSAO
    ui::TLabel* Label12;        // "%"
    ui::TDBText* DBText3;       // VALOR_TOTAL
    ui::TDBText* DBText4;       // VALOR_TOTAL_GERAL_PEDIDO
    ui::TLabel* lbDescMedia;
    ui::TLabel* lbMedia;
    ui::TLabel* lb_descricao_preco;
    ui::TPanel* PnlItemPedidoCampanhaFIFO;
    ui::TDBEdit* edtI_CamanhaFIFO;  // ID_CAMPANHA_FIFO
    ui::TButton* B_Campanha;
    ui::TDBText* DBText13;      // DESCRICAO_CAMPANHA
    ui::TPanel* pnlProdutoCliente;
    ui::TDBEdit* edtItemPedidoCliente;     // CODIGO_ITEM_PEDIDO_CLIENTE
    ui::TDBEdit* edtCodigoProdutoCliente;  // CODIGO_PRODUTO_CLIENTE
    ui::TPanel* pnlTabelaPreco;
    ui::TDBLookupComboBox* cmbTabelaPreco;  // SEQUENCIAL_TABELA_PRECO from Q_TabelaPreco
    ui::TGroupBox* gbEstoqueVirtual;         // "Estoque Comercial"
    ui::TDBText* DBTextEstoqueCaixa;
    ui::TDBText* DBTextEstoquePeso;
    ui::TDBText* DBTextEstoqueUnidade;
    ui::TButton* btnAtualizaEstoque;
    ui::TGroupBox* gbEstoqueDisponibilidade;  // "Estoque Vendas (Cota)"
    ui::TDBText* DBTextCotaCaixa;
    ui::TDBText* DBTextCotaPeso;
    ui::TDBText* DBTextCotaUnidade;
    ui::TButton* SpeedButton1;
    ui::TGroupBox* gbReservas;  // the box and pallet reservations (filled in with their dialog)
    // ------------------------------------------------------------------ "Critério Faturamento"
    ui::TDBEdit* DBEdit4;       // CODIGO_PRODUTO_FATURAMENTO
    ui::TButton* b_DescFaturamento;
    ui::TDBText* DBText6;       // NOME_PRODUTO_FATURAMENTO
    ui::TDBEdit* DBEdit6;       // UNIDADE_MEDIDA_FATURAMENTO
    ui::TButton* btnUnidade;
    ui::TDBText* DBText7;       // DESC_UNIDADE_MEDIDA_FAT
    ui::TDBEdit* DBEdit7;       // QUANTIDADE_FATURAMENTO
    ui::TDBEdit* DBEdit8;       // VALOR_UNITARIO_FATURAMENTO
    ui::TDBText* DBText8;       // VALOR_TOTAL_FATURAMENTO
    // ------------------------------------------------------------------ "Observação"
    ui::TDBMemo* DBMemo1;       // OBSERVACAO
    // ------------------------------------------------------------------ export buttons panel
    ui::TPanel* pnlBotoesExportacao;

    // ------------------------------------------------------------------ queries
    db::TQuery Q_Estoque_venda;
    db::TDataSource DSQ_Estoque_venda{&Q_Estoque_venda};
    db::TQuery Q_Disponibilidade;
    db::TDataSource DSQ_Disponibilidade{&Q_Disponibilidade};
    db::TQuery Q_Comissao;
    db::TQuery Q_Parametro_Funcionario;
    db::TQuery Q_Verifica;
    db::TQuery Q_Linha;
    db::TQuery Q_TabelaPreco;
    db::TDataSource DSQ_TabelaPreco{&Q_TabelaPreco};
    db::TQuery Q_CodigoProdutoClienteAnterior;
    // The price row of the item (the statement of the detail's price query).
    db::TQuery Q_PrecoItem;

    // ------------------------------------------------------------------ state
    double sequencial_produto = 0;
    double vSequencialTabelaPreco = 0;
    bool vMultiTabelaAppPedido = false;
    double Codigo_Almoxarifado = 0;
    QString Old_produto, New_produto;
    double Old_quantidade = 0, New_quantidade = 0;
    bool AlteraPreco = false;
    bool Gravou = false;
    double OldComissao = 0;
    double xPeso = 0;
    int MediaQuantidade = 0;
    double MediaPeso = 0;
    double Quantidade = 0;
    double v_preco_tabela = 0;
    QString vUnidadeMedida;
    int vVisualizaCriterioFat = 0;
    int situacao_alteracao = 0, criterio = 0;
    double quantidade_pedido = 0;
    double peso_anterior = 0;  // kept exact: a criterion of 2.5 is judged as 2.5
    produto::TDBRadioGroup* ChkFormaExpedicaoOLD = nullptr;
    // The number lbMedia shows, kept as a number (the price factor and the item checks read it).
    double vMedia = 0;

    // ------------------------------------------------------------------ handlers
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormActivate(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void FormDestroy(ui::TObject* Sender);
    void FormKeyPress(ui::TObject* Sender, ui::TKeyChar& Key);
    void B_NovoClick(ui::TObject* Sender);
    void B_GravaClick(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender);
    void Novo1Click(ui::TObject* Sender);
    void Grava1Click(ui::TObject* Sender);
    void Codigo_ProdutoEnter(ui::TObject* Sender);
    void Codigo_ProdutoExit(ui::TObject* Sender);
    void Codigo_ProdutoKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void B_ProdutoClick(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void DBEdit5Exit(ui::TObject* Sender);
    void DBEdit5KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit1Exit(ui::TObject* Sender);
    void cmbTabelaPrecoCloseUp(ui::TObject* Sender);
    void cmbTabelaPrecoExit(ui::TObject* Sender);
    void b_DescFaturamentoClick(ui::TObject* Sender);
    void DBEdit4KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit4Exit(ui::TObject* Sender);
    void btnUnidadeClick(ui::TObject* Sender);
    void DBEdit6KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit6Exit(ui::TObject* Sender);
    void DBEdit7Exit(ui::TObject* Sender);
    void DBEdit8Exit(ui::TObject* Sender);
    void DBEdit2Enter(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void dbRgTipoUnidadeMedidaClick(ui::TObject* Sender);
    void dbRgTipoUnidadeMedidaExit(ui::TObject* Sender);
    void AdrockDBRadioGroup2Click(ui::TObject* Sender);
    void btnAtualizaEstoqueClick(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void Q_Estoque_vendaAfterOpen(db::TDataSet* DataSet);
    void Q_DisponibilidadeAfterOpen(db::TDataSet* DataSet);
    void B_CampanhaClick(ui::TObject* Sender);
    void edtI_CamanhaFIFOKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void edtI_CamanhaFIFOExit(ui::TObject* Sender);

    // ------------------------------------------------------------------ operations
    bool ValidaPermissaoUsuario(double Value);
    bool validaTabelaPrecoItem(ui::TObject* Sender);
    void FocaEditAposMensagem();
    void VerificaExpedicao();
    void Valor_Total();
    void Estoque_Vendas(double Codigo_Produto);
    void CalculaValorFaturamento();
    double RetornaSequencialProduto(double ACod);
    double Truncar(double Valor);
    double Trunca(double vr);
    // Later dialogs of the item (shipping criteria, export, reservations); see
    // ProdutoDialogosPendentes.cpp.
    void AtualizaDadosReserva();
    void validaQuantidadeExpIndireta();

    // ---- shipping criteria (ProdutoCriterio.cpp; the dialog U_DigitacaoPedidoDetalheProdutoCriterioExpedicao)
    ui::TDBCheckBox* DBCheckBox1;  // PERMITE_CARREGAR_PRODUCAO_DIA
    ui::TPanel* pnlDesativarValidacao;
    ui::TDBCheckBox* DBCheckBox2;  // DESATIVAR_CONTRATO
    ui::TLabel* lbOrdemVenda;
    ui::TDBEdit* DBEdit9;          // ID_ORDEM_VENDA
    ui::TButton* b_OrdemVenda;
    ui::TDBText* DBText9;          // DESC_ORDEM_VENDA
    ui::TLabel* lbDestinoAbate;
    ui::TDBEdit* dbedtDestinoAbate;  // ID_DESTINO_ABATE
    ui::TButton* btnDestinoAbate;
    ui::TDBText* dbtxtDestinoAbate;  // DESCRICAO_DESTINO_ABATE
    ui::TGroupBox* gbCriterioExpedicao;  // " FIFO / FEFO "
    TRadioButton* RBDataProducao;
    TRadioButton* RbDataValidade;
    ui::TButton* B_Adiciona;
    ui::TButton* B_Altera;
    ui::TButton* B_Exclui;
    ui::TDBGrid* DBGrid1;
    db::TQuery Q_CriterioExpedicao;
    db::TUpdateSQL Upd_CriterioExpedicao;
    db::TDataSource DS_CriterioExpedicao{&Q_CriterioExpedicao};
    db::TQuery Q_Peso;

    void b_adicionaClick(ui::TObject* Sender);
    void b_alteraClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    void DBGrid1DblClick(ui::TObject* Sender);
    void Q_CriterioExpedicaoAfterInsert(db::TDataSet* DataSet);
    void Q_CriterioExpedicaoBeforePost(db::TDataSet* DataSet);
    void Q_CriterioExpedicaoAfterPost(db::TDataSet* DataSet);
    void Q_CriterioExpedicaoAfterDelete(db::TDataSet* DataSet);
    void Q_CriterioExpedicaoAfterOpen(db::TDataSet* DataSet);
    void RBDataProducaoClick(ui::TObject* Sender);
    void RbDataValidadeClick(ui::TObject* Sender);
    void b_OrdemVendaClick(ui::TObject* Sender);
    void DBEdit9Exit(ui::TObject* Sender);
    void DBEdit9KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBCheckBox2Click(ui::TObject* Sender);
    void btnDestinoAbateClick(ui::TObject* Sender);
    void dbedtDestinoAbateExit(ui::TObject* Sender);
    void dbedtDestinoAbateKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    // export data (ProdutoExportacao.cpp; the dialog U_DigitacaoPedidoDetalheProdutoExportacao)
    ui::TDBText* DBTextProdutoExp;  // NOME
    ui::TLabel* lblQuantExpt;
    ui::TLabel* lblpesoexpr;        // "Quilos" / "Unidade"
    ui::TDBEdit* DBEditdrAWN;       // NUMERO_DRAWNBACK
    ui::TGroupBox* GroupBoxExp;     // "Nota Entrada Referenciada (Exportação Indireta)"
    ui::TDBGrid* DBGridExp;
    ui::TButton* btnincluiNEEXP;
    ui::TButton* btnAlteraItemExp;
    ui::TButton* btnexcluiItemExp;
    db::TQuery Q_ItemPedidoExportacao;
    db::TUpdateSQL Upd_ItemPedidoExportacao;
    db::TDataSource DS_ItemPedidoExportacao{&Q_ItemPedidoExportacao};

    void PageControl1Change(ui::TObject* Sender);
    void btnincluiNEEXPClick(ui::TObject* Sender);
    void btnAlteraItemExpClick(ui::TObject* Sender);
    void btnexcluiItemExpClick(ui::TObject* Sender);
    void Q_ItemPedidoExportacaoAfterInsert(db::TDataSet* DataSet);
    void Q_ItemPedidoExportacaoAfterOpen(db::TDataSet* DataSet);
    void Q_ItemPedidoExportacaoBeforePost(db::TDataSet* DataSet);

    // ---- reservations (ProdutoReservas.cpp; the dialogs U_DigitacaoPedidoDetalheReservaCaixa and
    // U_DigitacaoPedidoDetalheReservaPallet). gbReservas (above) sits on "Critério Expedição".
    ui::TLabel* lblTotalDoITem;       // "Total do Ítem:"
    ui::TLabel* lblTotalDoITemValor;
    ui::TLabel* lblFaltam;            // "Faltam:"
    ui::TLabel* lblFaltamValor;
    ui::TDBGrid* DBGridReservaCaixas;
    ui::TDBGrid* DBGridResrvaPallet;
    ui::TButton* btnReservaCaixa;
    ui::TButton* btnExcluiReservaCaixa;
    ui::TButton* btnReservaPallet;
    ui::TButton* btnExcluiReservaPallet;
    db::TQuery Q_ReservaCaixa;
    db::TDataSource DS_ReservaCaixa{&Q_ReservaCaixa};
    db::TQuery Q_ReservaPallet;
    db::TDataSource DS_ReservaPallet{&Q_ReservaPallet};
    db::TQuery Q_Reserva;  // TOTAL_RESERVA

    void btnReservaCaixaClick(ui::TObject* Sender);
    void btnExcluiReservaCaixaClick(ui::TObject* Sender);
    void btnReservaPalletClick(ui::TObject* Sender);
    void btnExcluiReservaPalletClick(ui::TObject* Sender);
    // What the selection dialogs read of the item: its key, its quantity and the reserved total
    // (whole units, as the figures show them).
    base::Variant ItemReservado() const;
    int QuantidadeItemReserva() const;
    int TotalReserva() const;

private:
    double CalculaPrecoUnitario(const QString& CodigoProduto);
    double ArredondaCasas(int Casas, double Valor);
    bool PermiteAlterarPreco(double SequencialTabela);
    bool PermiteAlterarFormaExpedicao();
    int BloqueiaFormaExpedicao(double CodigoEmpresa);
    void HabilitaFormaExpedicao();
    void HabilitaAbas();
    void AvancaNovoItem(bool Avanca);
    void CalculaMedia();
    bool CampanhaFIFOValida(const QString& CodigoProduto);
    void AbreDisponibilidade();
    void Comissao();
    void AbreComissao();
    void MostraComissao();
    void AbreTabelasPreco();
    void TrocaTabelaPreco(bool fechando);
    bool MoedaEstrangeira() const;

    // taken from the detail and the lookup dialog (ProdutoLigacoes.cpp)
    using TParametros = std::vector<std::pair<QString, base::Variant>>;
    QString TabelasPrecoDoItem();
    void LigaParametrosTabelasPreco();
    bool PedidoAlteravel();
    base::Variant Pesquisa(const QString& sql, const TParametros& parametros, int ResultField, int DefaultField,
                           int DefaultOperator, int Style);

    // creation
    void CriaControles();
    void CriaGeral();
    void CriaFaturamento();
    void CriaConsultas();
    void LigaEventos();

    // the later dialogs' share of opening, saving and closing (ProdutoDialogosPendentes.cpp)
    void CriaDialogoExportacao();
    void LiberaDialogoExportacao();
    void PreparaAbaExportacao();
    void VerificaQuantidadesExportadas();
    void AbreCriteriosExpedicao();
    void MostraDesativarValidacao(bool Mostra);
    void MostraAbaCriterioExpedicao();
    void MostraDestinoAbate();
    void HabilitaCriteriosPorExpedido();
    void EscolheCriterio();
    bool ExportacaoIndiretaVisivel() const;

    // saving the detail's item row
    void GravaItem();
    void FechaComPergunta(ui::TCloseAction& Action);

    // helpers
    TF_DigitacaoPedido* Lista() const;
    db::TQuery& Item() const;          // the detail's Q_Item_Pedido
    db::TQuery& Cabecalho() const;     // the header row
    base::Variant CampoItem(const char* nome) const;  // Null when the item lacks the column
    base::Variant CampoCabecalho(const char* nome) const;
    void SetCampoItem(const char* nome, const base::Variant& valor);
    void SetCampoItem(const char* nome, double valor) { SetCampoItem(nome, base::Variant::FromFloat(valor)); }
    void SetCampoItem(const char* nome, const QString& valor) { SetCampoItem(nome, base::Variant::FromText(valor)); }
    bool Inserindo() const;
    bool Alterando() const;
    void PoeItemEmEdicao();
    QString Origem() const;
    bool SimplificadoManual() const;
    double EmpresaCabecalho() const;

    TF_DigitacaoPedidoDetalhe* detalhe_;
    int permiteVisualizarComissao_ = 0;
    int modoAlteracaoComissao_ = -1;
    int permiteDesativarValidacao_ = 0;
    TParametros parametrosTabelas_;
    bool novoEmCurso_ = false;
    bool fechou_ = false;  // the last close was not refused

    // ---- shipping criteria
    void CriaCriterioExpedicao();
    void AtualizaCriterios();
    void AjustaCriterio();
    void AjustaColunasCriterio();
    // Saves the item when it is being typed, and puts it back into editing.
    void GravaItemAntesDosCriterios();
    void MarcaCriterio(bool producao, bool validade);
    bool ItemExpedido() const;
    // export data
    void ConfiguraExportacao();
    void CriaExportacao();
    double PesoExportacao();

    // ---- reservations
    void CriaReservas();
    void ExcluiReserva(db::TQuery& Reservas, const char* Chave, const QString& Sql);
};

extern TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto;
