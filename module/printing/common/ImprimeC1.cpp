#include "module/printing/common/ImprimeC1.h"

#include "module/framework/U_TORQA.h"
#include "module/printing/common/ConsultasC1.h"
#include "module/printing/common/LinhasMemo.h"
#include "module/printing/common/TextoImpressao.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"

namespace printing {

namespace {

constexpr int kLinhaObservacao = 126;
const QString kDiversos = QStringLiteral("DIVERSOS");

QString formataPeso(double v, int largura) { return AlinhaDireita(base::FormatFloat(QStringLiteral(",0.000"), v), largura); }
QString formataQuantidade(double v, int largura) {
    return AlinhaDireita(base::FormatFloat(QStringLiteral(",0.00"), v), largura);
}

class ImpressaoC1 {
public:
    ImpressaoC1(hostforms::TF_CertificadoInspecao*& form, const TLayoutC1& layout)
        : F(*form), L(layout), Q(*form->Q_Relatorio), P(*form->RDprint2) {}

    void run() {
        // The memo as the user typed it, lines joined by CR LF as the form's memo gives them;
        // the observation blocks work on this copy only.
        memo_ = F.Memo1->Text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        linhasMemo_ = F.Memo1->Lines().Count();

        prepara();
        Q.First();
        verificaColunas();
        if (L.Remetente != RemetenteC1::DoRegistro) regra_ = LeRegraRemetente();
        partes();
        if (L.Observacao == ModoObservacaoC1::B) montaObservacaoB();

        LinhaAtual = L.LinhaInicial;
        while (!Q.Eof()) {
            if (L.PorNota && Q.FieldByName("NOTAS")->AsFloat() != NotaAnterior) trocaNota();
            if (usadas() == L.LinhasPorPagina) fimPagina(RodapeC1::PaginaCheia);
            itemRow();
            avanca();
        }
        fechamento();
        rodape(RodapeC1::Final);
    }

private:
    // ---- preparation

    void prepara() {
        switch (L.FonteDados) {
        case FonteDadosC1::Relatorio: break;
        case FonteDadosC1::PedidosSelecionadosPorNota:
            PreencheClausulaInPedidosSelecionados(F);
            SubstituiConsulta(Q, ConsultaPorNota());
            break;
        case FonteDadosC1::PorNotaObservacao: SubstituiConsulta(Q, ConsultaPorNotaObservacao()); break;
        case FonteDadosC1::GuiaFaixaNotas:
            montaObservacao(Trim(memo_));
            PreparaSQLGuiaTirelo(Q);
            break;
        }
    }

    void verificaColunas() {
        for (int i = 0; i < L.QuantidadeColunas; ++i)
            if (!Q.FindField(L.Colunas[i]))
                throw base::Exception(QStringLiteral("A consulta do relatório não tem a coluna %1 (%2).")
                                          .arg(QString::fromLatin1(L.Colunas[i]), QString::fromLatin1(L.Rotina)));
    }

    QString campo(const char* nome) const { return Q.FieldByName(nome)->AsString(); }

    void partes() {
        // A routine on its own query starts its document there: the DIVERSOS rule compares the
        // rows with the first row of that query, not with the host's report.
        if (L.FonteDados != FonteDadosC1::Relatorio || L.PorNota) {
            inicioDocumento();
        } else {
            if (F.ConsignatarioDocumento.isEmpty()) F.ConsignatarioDocumento = campo("CONSIGNATARIO");
            if (F.DestinoDocumento.isEmpty()) F.DestinoDocumento = campo("DESTINO");
            Consignatario = consignatarioDoRegistro();
        }

        if (L.Remetente != RemetenteC1::DoRegistro) {
            if (!regra_.RemetenteEspecial.isEmpty() && campo("REMETENTE") == regra_.RemetenteEspecial) {
                Remetente = empresaRemetente();
                Embarcador = regra_.EmbarcadorEspecial;
            } else {
                const bool edicao = L.Remetente == RemetenteC1::RegraOuEdicao;
                Remetente = edicao && !Trim(F.edit_remetente->Text()).isEmpty() ? F.edit_remetente->Text() : campo("REMETENTE");
                Embarcador =
                    edicao && !Trim(F.edit_embarcador->Text()).isEmpty() ? F.edit_embarcador->Text() : campo("EMBARCADOR");
            }
        }

        const base::TDateTime edicao = F.edit_data_emissao->Date();
        switch (L.Data) {
        case DataC1::Hoje: DataImpressao = base::Clock::Date(); break;
        case DataC1::EdicaoOuServidor: DataImpressao = edicao > 0 ? edicao : DataHoraServidor(); break;
        case DataC1::EdicaoOuHoje: DataImpressao = edicao > 0 ? edicao : base::Clock::Date(); break;
        }
        if (L.PorNota) NotaAnterior = Q.FieldByName("NOTAS")->AsFloat();
    }

    QString consignatarioDoRegistro() const {
        if (L.ConsignatarioDaEdicao && !Trim(F.edit_consignatario->Text()).isEmpty())
            return F.edit_consignatario->Text();
        return campo("CONSIGNATARIO");
    }

    // The parties of a document (or of an invoice) taken from its first record; what the user
    // typed into the host form still wins for the DIVERSOS comparison.
    void inicioDocumento() {
        Consignatario = consignatarioDoRegistro();
        F.ConsignatarioInicial = campo("CONSIGNATARIO");
        F.DestinoInicial = campo("DESTINO");
        const QString consignatarioDigitado = Trim(F.edit_consignatario->Text());
        const QString destinoDigitado = Trim(F.edit_destino->Text());
        F.ConsignatarioDocumento = consignatarioDigitado.isEmpty() ? F.ConsignatarioInicial : consignatarioDigitado;
        F.DestinoDocumento = destinoDigitado.isEmpty() ? F.DestinoInicial : destinoDigitado;
        F.Diversos = false;
        F.DiversosDefinido = false;
    }

    QString empresaRemetente() const {
        auto q = NovaQuery();
        q->SQL.SetText(SqlEmpresaRemetente());
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(regra_.CodigoEmpresaRemetente);
        q->Open();
        if (q->IsEmpty())
            throw base::Exception(QStringLiteral("A empresa %1 do remetente especial (Printing/CodigoEmpresaRemetente) não existe.")
                                      .arg(regra_.CodigoEmpresaRemetente));
        return q->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
    }

    // ---- item loop

    int usadas() const { return LinhaAtual - L.LinhaInicial; }

    void trocaNota() {
        rodape(RodapeC1::TrocaNota);
        P.Novapagina();
        LinhaAtual = L.LinhaInicial;
        TotalPesoPagina = TotalQuantidadePagina = 0;
        ItensImpressosNota = 0;
        NotaAnterior = Q.FieldByName("NOTAS")->AsFloat();
        inicioDocumento();
        if (L.Observacao == ModoObservacaoC1::B) montaObservacaoB();
    }

    void itemRow() {
        for (int i = 0; i < L.Item.Quantidade; ++i) {
            const CelulaC1& c = L.Item.Celulas[i];
            P.ImpF(LinhaAtual, c.Coluna, texto(c, RodapeC1::Final), c.Fonte, print::clNone);
        }
        TotalQuantidadePagina += Q.FieldByName("QUANTIDADE")->AsFloat();
        TotalPesoPagina += Q.FieldByName("PESO")->AsFloat();
    }

    void avanca() {
        switch (L.Observacao) {
        case ModoObservacaoC1::A:
            proximo();
            UltimaLinhaItem = LinhaAtual;
            ++LinhaAtual;
            verificaDiversos();
            break;
        case ModoObservacaoC1::B:
            ++ItensImpressosNota;
            ++LinhaAtual;
            observacaoB();
            proximo();
            UltimaLinhaItem = LinhaAtual;
            verificaDiversos();
            break;
        case ModoObservacaoC1::C:
            ++LinhaAtual;
            observacaoC();
            proximo();
            verificaDiversos();
            break;
        case ModoObservacaoC1::D:
        case ModoObservacaoC1::E:
            proximo();
            ++LinhaAtual;
            verificaDiversos();
            break;
        }
    }

    void proximo() {
        if (L.Marca == MarcaContinuaC1::LinhaUltimoItem) UltimaLinhaItem = LinhaAtual;
        Q.Next();
    }

    // A per-invoice document decides DIVERSOS over its own records: the first record of the
    // next invoice belongs to the next document.
    void verificaDiversos() {
        if (L.PorNota && !Q.Eof() && Q.FieldByName("NOTAS")->AsFloat() != NotaAnterior) return;
        F.VerificaDiversos();
    }

    // ---- page ends

    void fimPagina(RodapeC1 tipo) {
        rodape(tipo);
        // The Norvaka certificate marks the line after its last item and the observation lines
        // printed after it, which is where the page stands; the others the last item's line.
        if (L.Certificado && L.Marca != MarcaContinuaC1::Nenhuma) {
            const int linha = L.Marca == MarcaContinuaC1::LinhaSeguinte || UltimaLinhaItem < L.LinhaInicial ? LinhaAtual
                                                                                                           : UltimaLinhaItem;
            P.ImpF(linha, 124, QStringLiteral("CONTINUA..."), print::comp17, print::clNone);
        }
        P.Novapagina();
        TotalPesoPagina = TotalQuantidadePagina = 0;
        LinhaAtual = L.LinhaInicial;
    }

    // A block line: the page ends first when its area is full.
    void linhaBloco(int coluna, const QString& texto, print::TTipoFonte fonte) {
        if (usadas() >= L.LinhasPorPagina) fimPagina(RodapeC1::FimObservacao);
        P.ImpF(LinhaAtual, coluna, texto, fonte, print::clNone);
        ++LinhaAtual;
    }

    // ---- observation blocks

    void separadorABDE() {
        if (linhasMemo_ > 0 || usadas() < L.LinhasPorPagina) {
            if (usadas() == L.LinhasPorPagina) fimPagina(RodapeC1::FimObservacao);
            if (LinhaAtual != L.LinhaInicial) {
                P.ImpF(LinhaAtual, L.ColunaSeparador, ReplicaCaracter(QLatin1Char('*'), L.Asteriscos), L.FonteSeparador,
                       print::clNone);
                ++LinhaAtual;
            }
        }
    }

    void separadorBC(bool textoVazio) {
        if (textoVazio && usadas() < L.LinhasPorPagina && LinhaAtual != L.LinhaInicial) {
            P.ImpF(LinhaAtual, L.ColunaSeparador, ReplicaCaracter(QLatin1Char('*'), L.Asteriscos), L.FonteSeparador,
                   print::clNone);
            ++LinhaAtual;
        }
    }

    void montaObservacao(const QString& texto) {
        textoObs_ = texto;
        TextoObservacao = ReplicaTexto(QStringLiteral("*"), kLinhaObservacao) + QStringLiteral("Obs:") + texto;
        LinhasObservacao = texto.isEmpty() ? 0 : int((TextoObservacao.size() + kLinhaObservacao - 1) / kLinhaObservacao);
    }

    void montaObservacaoB() { montaObservacao(Trim(memo_ + QLatin1Char(' ') + campo("OBSERVACAO_CERTIFICADO"))); }

    // One 126-character line of the buffer, filled with "X" when shorter.
    QString pedacoBuffer() {
        if (TextoObservacao.size() < kLinhaObservacao)
            TextoObservacao += ReplicaTexto(QStringLiteral("X"), kLinhaObservacao - int(TextoObservacao.size()));
        const QString linha = F.RemoveQuebraLinha(Trim(TextoObservacao.left(kLinhaObservacao)));
        TextoObservacao.remove(0, kLinhaObservacao);
        return linha;
    }

    void observacaoB() {
        if (LinhasObservacao <= 0) return;
        const bool enche = L.LinhasPorPagina - LinhasObservacao == usadas();
        const bool ultimoDaNota = Q.FieldByName("QTDE_ITEM_NOTA")->AsInteger() == ItensImpressosNota;
        if (!enche && !ultimoDaNota) return;
        while (TextoObservacao.size() > 1 || usadas() < L.LinhasPorPagina)
            linhaBloco(L.ColunaObservacao, pedacoBuffer(), print::comp17);
        montaObservacaoB();
    }

    void observacaoC() {
        if (LinhasObservacao <= 0 || L.LinhasPorPagina - LinhasObservacao != usadas()) return;
        while (TextoObservacao.size() > 1) linhaBloco(L.ColunaObservacao, pedacoBuffer(), print::comp17);
        montaObservacao(textoObs_);
    }

    void fechamento() {
        switch (L.Observacao) {
        case ModoObservacaoC1::A: separadorABDE(); observacaoA(); break;
        case ModoObservacaoC1::B: separadorBC(Trim(memo_ + QLatin1Char(' ') + campo("OBSERVACAO_CERTIFICADO")).isEmpty()); break;
        case ModoObservacaoC1::C: {
            const bool vazio = Trim(memo_).isEmpty();
            separadorBC(vazio);
            if (Trim(memo_).size() < 2) break;
            while (usadas() < L.LinhasPorPagina) {
                const QString linha = TextoObservacao.size() > 1 ? pedacoBuffer() : ReplicaTexto(QStringLiteral("X"), kLinhaObservacao);
                P.ImpF(LinhaAtual, L.ColunaObservacao, linha, print::comp17, print::clNone);
                ++LinhaAtual;
            }
            break;
        }
        case ModoObservacaoC1::D: separadorABDE(); observacaoD(); break;
        case ModoObservacaoC1::E: separadorABDE(); observacaoE(); break;
        }
    }

    // Up to three 126-character pieces of the memo.
    void observacaoA() {
        const qsizetype n = Trim(memo_).size();
        const int limites[] = {1, kLinhaObservacao, 2 * kLinhaObservacao};
        for (int i = 0; i < 3; ++i)
            if (n > limites[i])
                linhaBloco(L.ColunaObservacao,
                           F.RemoveQuebraLinha(Trim(memo_.mid(i * kLinhaObservacao, kLinhaObservacao))), print::comp17);
    }

    // The memo's display lines of the text followed by the filler, at most `maximo` of them.
    static QStringList linhasComEnchimento(const QString& texto, int maximo) {
        QStringList linhas = LinhasExibicaoMemo(texto);
        while (linhas.size() > maximo) linhas.removeLast();
        return linhas;
    }

    void observacaoD() {
        const QStringList linhas = linhasComEnchimento(Trim(memo_) + ReplicaTexto(QStringLiteral(" X"), 584), 8);
        for (int i = 0; i < linhas.size(); ++i) {
            if (usadas() >= L.LinhasPorPagina) fimPagina(RodapeC1::FimObservacao);
            if (i == 0 || LinhaAtual == L.LinhaInicial)
                P.ImpF(LinhaAtual, L.ColunaObservacao, QStringLiteral("OBS:"), print::normal, print::clNone);
            P.ImpF(LinhaAtual, L.ColunaObservacao, QLatin1Char(' ') + JustificaTexto(linhas[i], 74), print::normal,
                   print::clNone);
            ++LinhaAtual;
        }
    }

    void observacaoE() {
        if (memo_.isEmpty()) return;
        const QStringList linhas = linhasComEnchimento(Trim(memo_) + ReplicaTexto(QStringLiteral(" X"), 2016), 10);
        const QString texto = linhas.join(QStringLiteral("\r\n"));
        int posicao = 0;
        for (int i = 0; i < linhas.size(); ++i) {
            if (usadas() >= L.LinhasPorPagina) fimPagina(RodapeC1::FimObservacao);
            if (i == 0 || LinhaAtual == L.LinhaInicial)
                P.ImpF(LinhaAtual, 5, QStringLiteral("OBS:"), print::comp17, print::clNone);
            if (posicao < 5 * kLinhaObservacao)
                P.ImpF(LinhaAtual, L.ColunaObservacao, F.RemoveQuebraLinha(Trim(texto.mid(posicao, kLinhaObservacao))),
                       print::normal, print::clNone);
            posicao += kLinhaObservacao;
            ++LinhaAtual;
        }
    }

    // ---- footer

    void rodape(RodapeC1 tipo) {
        // The footer closing an invoice reads that invoice's last record.
        const bool anterior = tipo == RodapeC1::TrocaNota;
        if (anterior) Q.Prior();
        for (int i = 0; i < L.Rodape.Quantidade; ++i) {
            const CelulaC1& c = L.Rodape.Celulas[i];
            if (!imprime(c.Condicao, tipo)) continue;
            const QString t = texto(c, tipo);
            if (t.isEmpty()) continue;  // an empty field places nothing
            P.ImpF(c.Linha, c.Coluna, t, c.Fonte, print::clNone);
        }
        if (anterior) Q.Next();
    }

    bool imprime(CondicaoC1 condicao, RodapeC1 tipo) const {
        switch (condicao) {
        case CondicaoC1::Sempre:
        case CondicaoC1::SeNaoVazio: return true;
        case CondicaoC1::SoPaginaCheia: return tipo == RodapeC1::PaginaCheia;
        case CondicaoC1::ExcetoPaginaCheia:
        case CondicaoC1::SeNaoVazioExcetoPaginaCheia: return tipo != RodapeC1::PaginaCheia;
        case CondicaoC1::SeDiversos: return F.Diversos;
        case CondicaoC1::SeNaoDiversos: return !F.Diversos;
        case CondicaoC1::ViasAcimaDeZero: return F.edVias->Value() > 0;
        }
        return true;
    }

    bool transferencia() const { return L.Transferencia && F.CheckBox2->Checked(); }

    QString texto(const CelulaC1& c, RodapeC1 tipo) const {
        switch (c.Conteudo) {
        case ConteudoC1::Descricao: return campo("DESCRICAO");
        case ConteudoC1::Peso: return formataPeso(Q.FieldByName("PESO")->AsFloat(), c.Largura);
        case ConteudoC1::Quantidade: return formataQuantidade(Q.FieldByName("QUANTIDADE")->AsFloat(), c.Largura);
        case ConteudoC1::NaturezaVolume: return campo("NATUREZA_VOLUME");
        case ConteudoC1::Notas:
            return tipo == RodapeC1::TrocaNota ? base::FloatToStr(NotaAnterior) : campo("NOTAS");
        case ConteudoC1::Serie: return F.edSerie->Text();
        case ConteudoC1::TotalPeso: return formataPeso(TotalPesoPagina, c.Largura);
        case ConteudoC1::TotalQuantidade: return formataQuantidade(TotalQuantidadePagina, c.Largura);
        case ConteudoC1::Graus: return F.edGrau1->Text() + QLatin1Char(' ') + F.edGrau2->Text();
        case ConteudoC1::Remetente: return transferencia() ? F.edtRemetente->Text() : Remetente;
        case ConteudoC1::RemetenteRegistro: return campo("REMETENTE");
        case ConteudoC1::Consignatario: return F.Diversos ? kDiversos : Consignatario;
        case ConteudoC1::Embarcador: return transferencia() ? F.edtEmbarcador->Text() : Embarcador;
        case ConteudoC1::EmbarcadorRegistro: return campo("EMBARCADOR");
        case ConteudoC1::NomeEmpresa: return F.Q_Empresa->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString();
        case ConteudoC1::MeioTransporte: return campo("MEIO_TRANSPORTE");
        case ConteudoC1::Destino: return F.Diversos ? kDiversos : campo("DESTINO");
        case ConteudoC1::DestinoRegistro: return campo("DESTINO");
        case ConteudoC1::TextoDiversos: return kDiversos;
        case ConteudoC1::HoraLacre: return base::TimeToStr(F.AdrockDateTimeEdit3->Time());
        case ConteudoC1::NumeroLacre: return campo("NUMERO_LACRE");
        case ConteudoC1::LacreSif: return campo("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + campo("SIF");
        case ConteudoC1::Vias: return base::FormatFloat(QStringLiteral("00"), F.edVias->Value());
        case ConteudoC1::Dia: return base::FormatDateTime(QStringLiteral("dd"), DataImpressao);
        case ConteudoC1::Mes: return NomeMes(DecompoeDataHora(DataImpressao).Mes);
        case ConteudoC1::AnoCurto: return base::FormatDateTime(QStringLiteral("yy"), DataImpressao);
        case ConteudoC1::AnoLongo: return base::FormatDateTime(QStringLiteral("yyyy"), DataImpressao);
        case ConteudoC1::Cidade: return campo("CIDADE");
        case ConteudoC1::CarimboOficial: return QStringLiteral("CARIMBO OFICIAL");
        case ConteudoC1::PontoEmbarque: return transferencia() ? F.edtPontoEmbarque->Text() : campo("PONTO_EMBARQUE");
        case ConteudoC1::EstabelecimentoOuSif: {
            if (transferencia()) return F.edtEstabelecimentoOrigem->Text();
            const QString origem = campo("ESTABELECIMENTO_ORIGEM");
            return !origem.isEmpty() ? origem : QStringLiteral("S.I.F ") + campo("SIF");
        }
        case ConteudoC1::EstabelecimentoOrigem: return campo("ESTABELECIMENTO_ORIGEM");
        }
        return {};
    }

    hostforms::TF_CertificadoInspecao& F;
    const TLayoutC1& L;
    db::TQuery& Q;
    print::TRDprint& P;
    RegraRemetenteC1 regra_;
    QString memo_;
    int linhasMemo_ = 0;
    QString textoObs_;

    int LinhaAtual = 0;
    int UltimaLinhaItem = 0;
    double TotalQuantidadePagina = 0;
    double TotalPesoPagina = 0;
    double NotaAnterior = 0;
    int ItensImpressosNota = 0;
    QString Remetente, Embarcador, Consignatario;
    base::TDateTime DataImpressao = 0;
    QString TextoObservacao;
    int LinhasObservacao = 0;
};

}  // namespace

RegraRemetenteC1 LeRegraRemetente() {
    const base::Settings s;
    RegraRemetenteC1 r;
    r.RemetenteEspecial = s.value(QStringLiteral("Printing/RemetenteEspecial"), QStringLiteral("CIDADE REMETENTE EXEMPLO"));
    r.EmbarcadorEspecial =
        s.value(QStringLiteral("Printing/EmbarcadorEspecial"), QStringLiteral("EMBARCADOR ESPECIAL EXEMPLO LTDA"));
    const QString codigo = s.value(QStringLiteral("Printing/CodigoEmpresaRemetente"), QStringLiteral("3")).trimmed();
    bool ok = false;
    r.CodigoEmpresaRemetente = codigo.toInt(&ok);
    if (!ok)
        throw base::Exception(
            QStringLiteral("Printing/CodigoEmpresaRemetente deve ser um número inteiro (\"%1\").").arg(codigo));
    return r;
}

QString SqlEmpresaRemetente() {
    return QStringLiteral("Select Razao_Social\n  from torqa_fis.empresa\n where codigo_empresa = :CODIGO_EMPRESA");
}

void ImprimeC1(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao, const TLayoutC1& layout) {
    ImpressaoC1(F_CertificadoInspecao, layout).run();
}

}  // namespace printing
