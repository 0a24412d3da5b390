#pragma once
// TF_DigitacaoPedidoDetalhe ("Detalhe Pedido"): one sales order on the record editor. The
// header it edits is the current row of the order list's MainTable (every header control is
// bound to the list's DS_MainTable); the items are its own Q_Item_Pedido. Saving posts the
// list's row (the list's header validation runs) and applies the cached updates in one
// transaction.
//
// The form holds the components, the state fields and the handlers; the handlers live in one
// file per area of the screen:
//   U_DigitacaoPedidoDetalhe.cpp      creation, activation, destruction, the openers
//   DetalheTela.cpp                   building the controls, pages and queries
//   DetalheAbertura.cpp               showing, the close query, closing, leaving, page change
//   DetalheGravacao.cpp               saving, "new", the minimum value, the purchase-order check
//   DetalheFechamento.cpp             closing and reopening the order, the card link
//   DetalheEdicao.cpp                 editability, situation, the rights re-applied after unlocking
//   DetalhePendentes.cpp              members the header, item, credit and distribution areas fill in
// The rules are free functions (DetalheRegras), the SQL is DetalheSql, the messages
// DetalheMensagens.
#include "module/framework/C_DetailGrid5.h"
#include "module/framework/C_PesquisaGlobal5.h"
#include "module/orders/editor/DetalheRegras.h"
#include "module/orders/editor/ItensEditor.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Menus.h"

#include <QColor>
#include <QPoint>

#include <functional>
#include <memory>

namespace ui {
class TDBGrid;
class TGridRow;
class TColumn;
}
class TF_DigitacaoPedido;

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_DigitacaoPedidoDetalhe(QWidget* owner = nullptr);
    ~TF_DigitacaoPedidoDetalhe() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoDetalhe"); }

    // ------------------------------------------------------------------ tool bar
    ui::TSpeedButton* B_FecharPedido;
    ui::TPopupMenu* PopupMenu5;  // the items grid's: 9 items, 4-5 the cuts, 7-8 re-invoicing
    ui::TMenuItem* Adiciona2;
    ui::TMenuItem* Exclui2;
    // ------------------------------------------------------------------ header
    ui::TPanel* Panel_Cabecalho;
    ui::TDBText* DBText13;           // NUMERO_PEDIDO
    ui::TDBText* txtSituacaoPedido;  // SITUACAO_PED
    ui::TDBText* DBText17;           // REGIAO_VENDA
    ui::TDBText* DBText14;           // RAZAO_SOCIAL of the company
    ui::TDBText* DBText15;           // DATA_EMISSAO
    ui::TDBText* dbCriacao;          // CRIACAO
    ui::TPanel* Panel_AgenteCliente;
    ui::TDBEdit* DBEdit1;            // CODIGO_ENTIDADE_REPRESENTANTE
    ui::TButton* b_representante;
    ui::TDBText* DBText16;
    ui::TDBEdit* DBEdit4;            // CODIGO_ENTIDADE_CLIENTE
    ui::TButton* B_Cliente;
    ui::TDBText* DBText2;
    ui::TPanel* Panel_EquipeVenda;
    ui::TDBEdit* dbEquipeVenda;      // CODIGO_EQUIPE_VENDA
    ui::TButton* b_EquipeVenda;
    ui::TDBText* DBText31;
    ui::TPanel* Panel_Secao;
    ui::TDBEdit* DBEdit9;            // ID_SECAO_COMERCIAL
    ui::TButton* b_secao;
    ui::TDBText* DBText30;
    ui::TDBEdit* DBEdit3;            // SEQUENCIAL_CATEGORIA_PEDIDO
    ui::TButton* B_Categoria;
    ui::TDBText* DBText1;
    ui::TDBEdit* DBEdit5;            // NUMERO_TABELA
    ui::TButton* B_TabelaPreco;
    ui::TDBText* DBText3;
    ui::TDBEdit* DBEdit6;            // CODIGO_CONDICAO_PAGAMENTO
    ui::TButton* B_CondicaoPagamento;
    ui::TDBText* DBText4;
    ui::TDBEdit* DBEdit11;           // ID_ESPECIE_COBRANCA
    ui::TButton* B_EspeciePagamento;
    ui::TDBText* DBText5;
    ui::TPanel* pnlNotaDevolucao;
    ui::TDBEdit* DBNotaDevolucao;    // NOTA_DEVOLUCAO
    ui::TButton* b_nota_dev;
    ui::TDBText* DBtDev;
    ui::TPanel* pnlDataEntrega;
    ui::TCheckBox* CheckBox1;        // "Data Entrega"
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;  // DATA_ENTREGA
    // ------------------------------------------------------------------ pages
    ui::TPageControl* PageControl1;
    ui::TTabSheet* Tab_Produto;
    ui::TGroupBox* gbQtdeNegociadaMixProduto;
    ui::TDBEdit* edtQuantidadePrevista;  // QUANTIDADE_PREVISTA
    ui::TDBText* DBText_Restante;        // RESTANTE_MIX_PRODUTO
    ui::TButton* btnCalcular;
    ui::TCheckBox* ckbDistribuicaoRede;
    ui::TDBGrid* cxGridItens;
    ui::TPanel* Panel2;
    ui::TButton* B_Adiciona;
    ui::TButton* B_Altera;
    ui::TButton* B_Exclui;
    ui::TButton* btnListaCortesProdutos;
    ui::TButton* btnCortarProdutoPedido;
    ui::TButton* btnLiberarPrecoVenda;
    ui::TGroupBox* gbAdicionaItensBO;
    ui::TButton* btnAdicionaItensBO;
    ui::TTabSheet* TabSheet1;        // "&Descontos"
    ui::TDBEdit* DBEdit_DescontoPromocional;
    ui::TDBEdit* DBEdit_DescontoEspecial;
    ui::TDBEdit* DBEdit_DescontoDuplicata;
    ui::TTabSheet* Tab_LocalEntrega;  // "&Entrega"
    ui::TPanel* pnlOrdem;
    ui::TDBEdit* DBEdit10;           // ORDEM_CARREGAMENTO
    ui::TDBEdit* DBEdit12;           // PEDIDO_CLIENTE
    ui::TDBEdit* DBEdit16;           // OBS_CONT
    ui::TPanel* pnlNumeroReservado;
    ui::TDBEdit* DBEdit_NumeroReservado;
    ui::TDBEdit* DBEdit_SerieReservado;
    ui::TPageControl* PgC_LocalEntrega;
    ui::TTabSheet* TbS_Local;
    ui::TCheckBox* check_enderecoprincipal;
    ui::TCheckBox* check_outro;
    ui::TLabel* lb_endereco_local_entrega;
    ui::TLabel* lb_bairro_local_entrega;
    ui::TLabel* lb_cidade_local_entrega;
    ui::TLabel* lb_cep_local_entrega;
    ui::TLabel* lb_uf_local_entrega;
    ui::TTabSheet* TbS_HistoricoReentrega;
    ui::TDBGrid* cxGrid_HistoricoReentrega;
    ui::TTabSheet* TabFretes;        // "&Fretes"
    ui::TCheckBox* chkCobrarFrete;
    ui::TLabel* lblValorFrete;
    ui::TDBEdit* edtValorFrete;      // VALOR_FRETE
    ui::TDBLookupComboBox* dblkModalidadeFrete;  // CODIGO_MODALIDADE_FRETE, chosen from Q_ModalidadePadrao
    ui::TTabSheet* Tab_Exp;          // "E&xportação"
    ui::TDBEdit* DBEdit_Porto;       // SEQUENCIAL_PORTO
    ui::TTabSheet* tabRemessaContaOrdem;
    ui::TDBEdit* DBEdit_ClienteRemessa;  // CODIGO_CLIENTE_REMESSA
    ui::TDBMemo* DBMemo6;            // OBSERVACAO_NOTA_REMESSA
    ui::TTabSheet* tabDistribuicaoRede;
    ui::TDBGrid* cxGridDistribuicaoRede;
    ui::TTabSheet* tabComissao;
    ui::TDBGrid* cxGridComissao;
    // ------------------------------------------------------------------ side groups
    ui::TGroupBox* gbSituacaoCliente;
    ui::TLabel* Label20;
    ui::TButton* B_SolicitaCredito;
    ui::TButton* btnAtualizaLimiteCredito;
    ui::TGroupBox* gbConsultaSefaz;
    ui::TLabel* txtSituacaoConsultaSefaz;
    ui::TButton* btnHabilitaPedido;
    ui::TPanel* pnlSituacaoPagamento;
    ui::TDBText* DBText_CartaoSituacao;  // DESCRICAO_CARTAO_SITUACAO
    ui::TButton* btnSituacaoPagamento;
    // ------------------------------------------------------------------ observations
    ui::TPanel* pnObervacao;
    ui::TGroupBox* gbObservacaoPedido;
    ui::TDBMemo* DBMemo5;            // OBSERVACAO_PEDIDO
    ui::TGroupBox* gbObservacaoExpedicao;
    ui::TDBMemo* DBMemo1;            // OBSERVACAO
    ui::TGroupBox* gbObservacaoCorpoNota;
    ui::TDBMemo* DBMemo2;            // OBSERVACAO_CORPO_NOTA
    ui::TGroupBox* gbObservacaoFaturamento;
    ui::TDBMemo* DBMemo3;            // OBSERVACAO_NOTA

    // ------------------------------------------------------------------ data sets
    db::TQuery Q_Item_Pedido;
    db::TUpdateSQL UpdQ_Item_Pedido;
    db::TDataSource DSQ_Item_Pedido{&Q_Item_Pedido};
    db::TQuery Q_Peso;
    db::TDataSource DSQ_Peso{&Q_Peso};
    db::TQuery Q_ItemDistribuicaoRede;
    db::TDataSource DS_ItemDistribuicaoRede{&Q_ItemDistribuicaoRede};
    db::TQuery Q_Cliente;
    db::TQuery Q_Credito_Cliente;
    db::TQuery Q_CreditoCliente;
    db::TQuery Q_CreditoClienteRPL;
    db::TQuery Q_EspecieCobranca;
    db::TQuery Q_BuscaSituacao;
    db::TQuery Q_ItemComissao;
    db::TDataSource DS_ItemComissao{&Q_ItemComissao};
    db::TQuery Q_HistoricoReentrega;
    db::TDataSource DS_HistoricoReentrega{&Q_HistoricoReentrega};
    db::TQuery Q_LocalEntrega;
    db::TDataSource DS_LocalEntrega{&Q_LocalEntrega};
    db::TQuery Q_ValidaBotaoSolicitaCredito;
    db::TQuery Q_ExcluirPedido;
    db::TQuery Q_Categoria;
    // The observations of the order, as the list keeps them (Q_Observacoes, DS_Observacoes).
    db::TQuery* Q_Observacoes = nullptr;
    db::TDataSource* DS_Observacoes = nullptr;

    // ------------------------------------------------------------------ state
    bool sair = false;
    bool GravandoPedido = false;
    bool FechandoPedido = false;
    bool permiteFechar = true;
    bool exibeMensagem = true;
    bool modifica_item = false;
    bool inseriu = false;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;
    bool v_gerado_automatico_ordem_transferencia = false;
    int especie_pagamento_cliente = 0;
    int especie_pagamento_cliente_padrao = 0;
    int vExigeInfPedidoCompraXML = 0;
    int vExigeInfQtdeAuxiliar = 0;
    int qtd_item_expedido = 0;
    int realiza_consulta = 0;
    bool Agente_OK = false, Cliente_OK = false, Secao_OK = false, Categoria_OK = false, TabelaPreco_OK = false,
         CondicaoPagamento_OK = false, EspeciePagamento_OK = false, NotaDevolucao_Ok = true, DataEntrega_OK = false,
         QuantidadePrevista_OK = true;
    double vcodClienteAntigo = 0, vcodClienteNovo = 0;
    QString v_UF_Cliente, vUf_Cliente;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido;
    QString vCota_Estoque_Segmentar;
    int limite_itens_pedido = 0;
    base::Variant vUtilizaReplicacaoDados;
    base::Variant vUtilizaLimiteCreditoRpl;
    double v_codigo_pais_empresa = 0;
    double v_total_itens_nota = 0;
    bool vPERMITE_LIBERAR_PRECO_VENDA = false;
    bool vValidarCotaEstoqueComercial = false;
    QString vUpdateItemPedido;
    double vIndiceDolar = 0;
    double sequencial_linha = 0;

    // ------------------------------------------------------------------ openers of later forms
    // The hidden price release list the item area uses; created by FormCreate through
    // CriaLiberacaoPreco (none until that screen exists) and freed with the detail.
    ui::TForm* F_LiberacaoPreco = nullptr;
    static std::function<ui::TForm*(TF_DigitacaoPedidoDetalhe& owner)> CriaLiberacaoPreco;
    // The card payment history ("Histórico Transação Pagamento") of an order, shown modally.
    static std::function<void(TF_DigitacaoPedidoDetalhe& owner, double pedido)> AbreHistoricoTransacaoPagamento;

    // ------------------------------------------------------------------ handlers
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormActivate(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void FormDestroy(ui::TObject* Sender);
    void B_GravaClick(ui::TObject* Sender);
    void B_NovoClick(ui::TObject* Sender);
    void B_SairClick(ui::TObject* Sender);
    void B_FecharPedidoClick(ui::TObject* Sender);
    void PageControl1Change(ui::TObject* Sender);
    void CheckBox1Click(ui::TObject* Sender);
    void DBEdit12Exit(ui::TObject* Sender);
    void btnSituacaoPagamentoClick(ui::TObject* Sender);

    // ------------------------------------------------------------------ operations
    double Truncar(double Valor) const { return detalhe::Truncar(Valor); }
    void ValidaPedidoMinimo();
    double QuantidadeItensPedido(double seqPedido);
    void HabilitaDataEntrega();
    void CommitObservacoes(int Operacao);
    bool ValidaPedidoCliente();
    void ValidaFecharAutomatico();
    bool GeraSuperLinkCartao();
    bool ExcluiSuperLinkCartao();
    void atualizaSituacao();
    void atualizaCorSituacaoPedido();
    void HabilitaCamposPedido();
    void AtualizaQtdeNegociadaMix();
    void VerificaOrdemTransferencia(double SequencialPedido);
    void BloqueiaPedidoTransferencia();
    bool PossuiPedidosDistribuicao();
    bool PedidoOriundoDistribuicao();
    void HabilitaObservacoesDistribuicao();
    bool PermiteAlterarPedidoCliente();
    // The header-complete step of the field exits: opens the item editor once every header
    // field passed its check.
    void CabecalhoCompleto();
    // After every unlock of the whole screen: what showing locked for rights or mode.
    void ReaplicaDireitos();
    // Q_Item_Pedido and Q_Peso again for the order.
    void AbreItens();

    // Members the other areas of the screen fill in; neutral until then.
    void ValidaIndiceDolar();
    void ConfiguraAbasCategoria();
    void Visualiza_Descontos();
    void ExibeNumeroReservado();
    void ExibeLimitesCliente();
    void AbreCreditoCliente();
    void AjustaPainelCredito();
    void AjustaPaineisCabecalho();
    void CarregaModalidadeFretePadrao();
    void dblkModalidadeFreteCloseUp(ui::TObject* Sender);
    bool ativaConsultaSEFAZ(double SequencialCategoria);
    QString RetornaEquipeVendaUsuario(double CodigoRepresentante);
    void dbEquipeVendaExit(ui::TObject* Sender);
    void check_enderecoprincipalClick(ui::TObject* Sender);
    void check_outroClick(ui::TObject* Sender);
    void HabilitaCondicaoPagamento();
    void AtualizaPrecoMinimoItens();
    void edtQuantidadePrevistaExit(ui::TObject* Sender);
    void montaGridDistribuicaoRede();
    void Q_Item_PedidoAfterScroll(db::TDataSet* DataSet);
    bool UltrapassouLimiteCredito(double ValorPendente, bool GravaDisponivel);
    bool UltrapassouLimitePedido(double ValorPendente);
    void B_AdicionaClick(ui::TObject* Sender);
    void ItemEditorFechado();  // the add and change commands call it after the item editor closes

    // ---- items: the item grid, its commands and Q_Item_Pedido's events, the item checks,
    // price lookups, the minimum-price column and the negotiated mix quantity
    db::TQuery Q_PPL_TABELA_PRECO;            // the price row of an item (ConsultaPrecoTabela)
    db::TQuery Q_VerificaTabelaPrecoCliente;  // the client's own price tables (hdrcli sets its SQL)
    ui::TPanel* pnlMensagemGrid = nullptr;    // "* Preço unitário venda menor que o preço mínimo permitido"
    ui::TLabel* lblMensagemGrid = nullptr;
    bool necessitaAprovacao = false;          // the order's category needs approval (ValidaPrecoMaximo)
    double old_sequencial_produto = 0;        // product of the item being changed or deleted
    // The item editor of the running add, change or delete command (nullptr otherwise), made
    // by the replaceable opener (nullptr until the editor form is installed).
    detalhe::TEditorItem* EditorItemAtual = nullptr;
    static std::function<std::unique_ptr<detalhe::TEditorItem>(TF_DigitacaoPedidoDetalhe& owner)> CriaEditorItem;
    void B_ExcluiClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender);
    void btnCalcularClick(ui::TObject* Sender);
    void cxGridItensDBTVDblClick(ui::TObject* Sender);
    void cxGridItensDBTVCustomDrawCell(const ui::TGridRow& Row, const ui::TColumn* Column, QColor& Background,
                                       QColor& Text);
    void cxGridItensDBTVMouseMove(int Row, ui::TColumn* Column, QPoint GlobalPos);
    void cxGridItensDBTVMouseLeave(ui::TObject* Sender);
    void Q_Item_PedidoBeforeOpen(db::TDataSet* DataSet);
    void Q_Item_PedidoBeforeInsert(db::TDataSet* DataSet);
    void Q_Item_PedidoAfterInsert(db::TDataSet* DataSet);
    void Q_Item_PedidoAfterOpen(db::TDataSet* DataSet);
    void Q_Item_PedidoBeforePost(db::TDataSet* DataSet);
    void Q_Item_PedidoAfterPost(db::TDataSet* DataSet);
    void Q_Item_PedidoBeforeDelete(db::TDataSet* DataSet);
    void Q_Item_PedidoAfterDelete(db::TDataSet* DataSet);
    void Q_PesoAfterOpen(db::TDataSet* DataSet);
    bool alterarPedido();
    double ArredondaValor(int Casas, double Valor) const;
    double TruncaValor(int Casas, double Valor) const;
    void ValidaPrecoMaximo(double ValorUnitario, double PrecoLiberado, double PrecoMaximo);
    void ConsultaPrecoTabela(double TabelaPreco, double Produto, double Empresa, double Cliente, double CondicaoPagamento,
                             double Linha, double RegiaoVenda, double Representante, double EspecieCobranca,
                             double SecaoComercial, double Peso, double QuantidadePrevista, double ItemPedido,
                             double CampanhaFifo, base::TDateTime Data);
    bool UltrapassouLimiteDia(double ValorPendente);
    // ---- header credit, delivery and discounts
    // credit group "Situação do Cliente "
    ui::TPanel* pnlSituacao = nullptr;
    ui::TDBText* dbLimitePedidoC = nullptr;       // VALOR_LIMITE_PEDIDO
    ui::TDBText* dbLimiteCreditoC = nullptr;      // VALOR_CREDITO_TOTAL
    ui::TDBText* dbTolLimiteCreditoC = nullptr;   // VALOR_TOLERANCIA_CTG
    ui::TDBText* dbSaldoC = nullptr;              // VALOR_DISPONIVEL_EXIBICAO
    ui::TDBText* dbPedPendenteC = nullptr;        // VALOR_DEBITO_PED_EXIBICAO
    ui::TDBText* dbLimitePedidoR = nullptr;       // VALOR_LIMITE_PEDIDO_REDE
    ui::TDBText* dbLimiteCreditoR = nullptr;
    ui::TDBText* dbTolLimiteCreditoR = nullptr;
    ui::TDBText* dbDebitoR = nullptr;             // VALOR_DEBITO_FINANCEIRO
    ui::TDBText* dbSaldoR = nullptr;
    ui::TDBText* dbPedPendenteR = nullptr;
    ui::TDBText* dbObsAtualizacaoLimiteCredito = nullptr;  // OBSERVACAO_ATUALIZACAO
    ui::TPanel* pnlVencimentos = nullptr;
    ui::TDBText* dbVencimentos = nullptr;         // VENCIMENTOS
    ui::TPanel* pnlLogoAnaliseCredito = nullptr;
    db::TDataSource DsQ_Credito_Cliente{&Q_Credito_Cliente};
    db::TQuery Q_LogoAnaliseCredito;
    db::TQuery Q_Pedidos_Dia;
    db::TQuery prcAtualizaHistCreditoCliente;     // TORQA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE
    // delivery place, section, team, port, remittance client, return invoice
    ui::TDBLookupComboBox* DBLookupComboBox2 = nullptr;  // SEQUENCIAL_LOCAL_ENTREGA
    ui::TButton* B_Local_Entrega = nullptr;
    ui::TDBEdit* DBEdit14 = nullptr;              // SEQUENCIAL_PORTO (the export page's edit)
    ui::TButton* b_porto = nullptr;
    ui::TDBEdit* DBEdit15 = nullptr;              // CODIGO_CLIENTE_REMESSA (the remittance page's edit)
    ui::TButton* SpeedButton4 = nullptr;
    ui::TPanel* tabRemessaContaOrdemPanelSituacaoSEFAZ = nullptr;
    db::TQuery Q_ModalidadePadrao;
    db::TDataSource DS_ModalidadePadrao{&Q_ModalidadePadrao};
    // discounts page (the edits are the page's DBEdit_Desconto*)
    ui::TLabel* Label14 = nullptr;  ui::TDBEdit* DBEdit2 = nullptr;  ui::TLabel* Label19 = nullptr;  // promotional
    ui::TLabel* Label15 = nullptr;  ui::TDBEdit* DBEdit7 = nullptr;  ui::TLabel* Label21 = nullptr;  // special
    ui::TLabel* Label16 = nullptr;  ui::TDBEdit* DBEdit8 = nullptr;  ui::TLabel* Label22 = nullptr;  // financial
    ui::TLabel* Label34 = nullptr;  // "* Desconto referênte ao Suframa"

    void B_Local_EntregaClick(ui::TObject* Sender);
    void b_secaoClick(ui::TObject* Sender);
    void b_EquipeVendaClick(ui::TObject* Sender);
    void b_portoClick(ui::TObject* Sender);
    void SpeedButton4Click(ui::TObject* Sender);
    void b_nota_devClick(ui::TObject* Sender);
    void DBEdit9KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void dbEquipeVendaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit14KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit15KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBNotaDevolucaoKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBLookupComboBox2Exit(ui::TObject* Sender);
    void DBLookupComboBox2CloseUp(ui::TObject* Sender);
    void DBEdit9Exit(ui::TObject* Sender);
    void DBEdit14Exit(ui::TObject* Sender);
    void DBEdit15Exit(ui::TObject* Sender);
    void DBNotaDevolucaoExit(ui::TObject* Sender);
    void cxDBCheckBox1PropertiesChange(ui::TObject* Sender);
    void AdrockDBDateTimeEdit1Enter(ui::TObject* Sender);
    void AdrockDBDateTimeEdit1Exit(ui::TObject* Sender);
    void AdrockDBDateTimeEdit1PropertiesChange(ui::TObject* Sender);
    void Q_HistoricoReentregaBeforeOpen(db::TDataSet* DataSet);
    void Q_Credito_ClienteAfterOpen(db::TDataSet* DataSet);
    void btnAtualizaLimiteCreditoClick(ui::TObject* Sender);
    void B_SolicitaCreditoClick(ui::TObject* Sender);
    // True when the day's other orders, this order and the pending value exceed the client's
    // limit per day. Fails closed: limits that cannot be read raise an error for the caller.
    double buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                      double sequencialCondicaoPagamento);
    // The credit-limit request editor for the order's client (origin "PD"); does nothing until
    // that form is installed.
    static std::function<void(TF_DigitacaoPedidoDetalhe& owner)> AbreSolicitacaoCredito;
    // The pause between two attempts of the credit-history refresh (milliseconds).
    static std::function<void(int ms)> EsperaAtualizacaoCredito;
    // ---- distribution, commission, release
    // The page "Distribuição Rede": its top panel with "Destinos", the grid's banded view (the
    // grid itself), the store columns the order uses, and the update of the typed quantities.
    ui::TPanel* pnlTopDistribuicaoRede = nullptr;
    ui::TSpeedButton* btnDestinos = nullptr;
    ui::TDBGrid* cxGridDistribuicaoRedeDBBTV = nullptr;
    ui::TDBGrid* cxGridComissaoDBBTV = nullptr;
    db::TQuery Q_LocalizaColuna;
    db::TUpdateSQL UPD_ItemDistribuicaoRede;
    void ckbDistribuicaoRedeClick(ui::TObject* Sender);
    void btnDestinosClick(ui::TObject* Sender);
    void Q_ItemDistribuicaoRedeAfterOpen(db::TDataSet* DataSet);
    void Q_ItemDistribuicaoRedeAfterPost(db::TDataSet* DataSet);
    void Q_ItemDistribuicaoRedeBeforePost(db::TDataSet* DataSet);
    // The current row's total with column `coluna` (1..50) taken from `novoValor`; 0 when the
    // grid's query is closed or empty.
    double calculaTotalDistribuido(const base::Variant& novoValor, int coluna);
    // The validation of store column n (1..50), bound to that column's editor.
    void cxGridDistribuicaoRedeDBBTVQUANTIDADE_PropertiesValidate(int n, ui::TObject* Sender, base::Variant& DisplayValue,
                                                                 QString& ErrorText, bool& Error);
    void cxGridDistribuicaoRedeExit(ui::TObject* Sender);
    ui::TColumn* ColunaLojaGrid(int n) const;  // the grid column of store column n
    void ColunasLojaEditaveis(bool editaveis);  // the 50 store columns typed in or only shown
    void Q_ItemComissaoAfterOpen(db::TDataSet* DataSet);
    void btnHabilitaPedidoClick(ui::TObject* Sender);
    // ---- price release
    // "Liberar Preço de Venda": alters the release that matches the current item, or inserts one.
    void btnLiberarPrecoVendaClick(ui::TObject* Sender);
    // ---- cuts-credit (product cuts, re-invoicing from a returned-goods report, credit requests)
    void btnCortarProdutoPedidoClick(ui::TObject* Sender);
    void btnListaCortesProdutosClick(ui::TObject* Sender);
    // ---- header-client: client, category, price table, representative, condition, species
    db::TQuery Q_Entidade;
    void B_ClienteClick(ui::TObject* Sender);
    void DBEdit4KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit4Enter(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);
    void B_CategoriaClick(ui::TObject* Sender);
    void DBEdit3KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit3Exit(ui::TObject* Sender);
    void B_TabelaPrecoClick(ui::TObject* Sender);
    void DBEdit5KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit5Exit(ui::TObject* Sender);
    // Whether price tables are in use (configuration UTILIZA_TABELA_PRECO = 1); False on any failure.
    bool ValidaTabelaPreco();
    void b_representanteClick(ui::TObject* Sender);
    void DBEdit1KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit1Exit(ui::TObject* Sender);
    void B_CondicaoPagamentoClick(ui::TObject* Sender);
    void DBEdit6KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit6Exit(ui::TObject* Sender);
    void B_EspeciePagamentoClick(ui::TObject* Sender);
    void DBEdit11KeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void DBEdit11Exit(ui::TObject* Sender);
    void CarregaDadosCliente();
    void Q_ClienteAfterOpen(db::TDataSet* DataSet);
    void Q_CategoriaAfterOpen(db::TDataSet* DataSet);
    // The price tables the order may use, with the values of its parameters (client,
    // representative, company): "L" the lookup's columns, any other kind the item editor's.
    TSqlPesquisa alimentaSqlTabelaPreco(const QString& pTipo);
    // Re-invoicing (origin "BO"): the report's products and a composed product's components.
    ui::TButton* B_AdicionaItens = nullptr;  // "Inclui Produto do Boletim de Ocorrência"
    ui::TButton* b_Composicao = nullptr;     // "Inclui Produto Composição"
    db::TQuery Q_boletim_ocorrencia_dev_item;
    db::TStoredProc spQuantidadeRefaturar;
    db::TQuery Q_IncluirItemRefaturamento;
    db::TUpdateSQL UpdQ_Item_Refaturado;
    db::TQuery Q_Composicao;
    void B_AdicionaItensClick(ui::TObject* Sender);
    void b_ComposicaoClick(ui::TObject* Sender);
    void Q_IncluirItemRefaturamentoBeforePost(db::TDataSet* DataSet);
    void Q_IncluirItemRefaturamentoAfterPost(db::TDataSet* DataSet);

private:
    void CriaCabecalho();
    void CriaPaginas();
    void CriaGruposLaterais();
    void CriaObservacoes();
    void CriaConsultas();
    void LigaCabecalho();
    TF_DigitacaoPedido* Lista() const;
    QString Origem() const;
    db::TQuery& Cabecalho() const;  // MainTable (throws when the screen was opened on none)
    bool CabecalhoEmEdicao() const;
    void PoeEmEdicao();
    db::TQuery* Parametros() const;  // the list's Q_Parametros, opened for the order's company
    base::Variant Parametro(const char* coluna) const;
    void FechaPedido();
    void ReabrePedido();
    void ExcluiLinkDestaTentativa();
    void ExecutaFechamento();
    bool PerguntaPrecoZerado();
    void EspeciePagamentoDoPedido();
    void TravaTela();
    void GravaCabecalho();  // Grava, the header back in edit, the observations back in edit
    void AplicaComandosItem();

    db::TDataSource dsCabecalhoProprio_;   // only when no list is around (tests of the form alone)
    db::TQuery observacoesProprias_;
    db::TUpdateSQL updObservacoesProprias_;
    db::TDataSource dsObservacoesProprias_{&observacoesProprias_};
    bool modoAlteracao_ = false;            // opened on a saved order
    bool solicitarCredito_ = false;         // SOLICITAR_CREDITO of the user
    bool ativarCredito_ = false;
    bool linkCriadoNestaTentativa_ = false; // GeraSuperLinkCartao created the order's link now
    bool fecharAutomatico_ = false;         // ValidaFecharAutomatico is closing the order
    bool fechandoTela_ = false;             // FormClose is running
    bool pedidoExcluido_ = false;           // the zero-price question deleted the order
    base::Variant pedidoDaTela_;            // SEQUENCIAL_PEDIDO of the order the screen was shown on
    base::Variant Campo(const char* nome) const;  // a header column, Null when absent
    static base::Variant NumeroDigitado(const ui::TEdit* edit);  // Null when empty; conversion error otherwise
    // ---- items
    void CriaControlesItens();
    void LigaEventosItens();
    void ReabreItensPedido();                 // Q_Item_Pedido for the header's order, then Q_Peso
    void TravaClienteRepresentante();         // after an add: the order's parties by its items
    void GravaCabecalhoSeEditando();          // the header saved and back in edit, when it was being edited
    void ValidaItemAntesGravar();             // the item checks of BeforePost, in order
    void GravaDistribuicaoItem();
    void DescartaAcrescimoPendente();          // a checked item never stored: its addition to the header goes
    double ValorAcrescidoNoCabecalho_ = 0;    // what this item's pending post added to the header's Valor_Total
    bool valorAcrescidoPendente_ = false;
    base::Variant itemAcrescido_;             // the new item whose addition is pending (Null: a changed item)
    bool AcrescimoGravado() const;            // the pending addition's item is in the database
    int linhaHintItens_ = -1;                 // the row whose "Nº Itens" hint is shown
    bool cabecalhoPendenteExclusao_ = false;  // BeforeDelete applied the header inside the delete's transaction
    // ---- header credit, delivery and discounts
    void CriaControlesCredito();
    void CriaControlesEntrega();
    void CriaControlesDescontos();
    void LigaEventosCredito();
    db::TDataSource* FonteCabecalho();
    void AtualizaHistoricoCredito();          // the refresh of the replicated history (up to 3 attempts)
    struct TLimitesCliente { double limitePedido = 0, limitePedidoRede = 0; };
    TLimitesCliente LeLimites();              // fails closed
    bool TeclaF3(ui::Word Key, ui::TButton* botao);
    base::Variant PesquisaCabecalho(const QString& sql, const std::vector<std::pair<QString, base::Variant>>& binds,
                                    int resultado, int campo, int operador);
    void MostraLocalEntrega(bool comLinha);
    void AbreLocalEntrega(const base::Variant& local, int localEntrega);
    // ---- distribution, commission, release
    void CriaDistribuicao();
    void CriaComissao();
    void LigaEventosDistribuicao();
    void geraLinhasDistribuicaoRede();
    void AbreComissao();
    void AbreDistribuicao();  // Q_ItemDistribuicaoRede again for the order
    // The occurrence of a release, written on the caller's transaction; `usuario` is the
    // supervisor who confirmed.
    void RegistraOcorrenciaCliente(const QString& historico, double codigoCliente, const QString& usuario);
    // ---- price release
    void LigaEventosLiberacaoPreco();
    // ---- cuts-credit
    bool ValidaCorteItem(const QString& Descricao, double SequencialItemPedido);
    void LigaEventosCortes();
    // Q_Cliente again for the order's customer; its TIPO_LIMITE_PEDIDO.
    QString ReabreClienteCortes();
    // ---- header-client
    void LigaEventosCabecalhoCliente();
    void AbreCliente(const base::Variant& entidade);  // Q_Entidade and Q_Cliente for the typed client
    void PassoCabecalhoDoCliente();                    // the client exit's header-complete step
    void AplicaTabela(const base::Variant& numero, const base::Variant& descricao, const QString& tipoQtde,
                      double variacao);                 // a table proposed or accepted, with its flags
    void PreencheEspecie(db::TDataSet& linha);         // species columns from a row of the lists
    void MostraPainelCondicao(bool habilitado);
    bool TeclaF3Cabecalho(ui::Word& Key, ui::TButton* botao);
    base::Variant PesquisaCliente(const TSqlPesquisa& pesquisa, int resultado, int campo);
    void ClienteDaRegiao(double representante);          // scratch list 2: his regions, or 0
    bool VisualizarPedidos();
    void EspecieDerivada(bool comMinimo);               // busca_especie_cobranca_venda: the derived species
    bool tabelaTravadaPeloCliente_ = false;            // the client exit locked the table it proposed
    void CriaControlesRefaturamento();
    // The credit, per-order or per-day limit a value would exceed: its warning shown, True.
    bool LimiteExcedido(double ValorPendente);
    double valorPendenteRefaturamento_ = 0;  // of the included item being posted
};

extern TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe;
