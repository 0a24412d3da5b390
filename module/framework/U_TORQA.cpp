#include "module/framework/U_TORQA.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

// A query on the shared connection for one call.
std::unique_ptr<db::TQuery> NovaQuery() {
    auto q = std::make_unique<db::TQuery>();
    q->DatabaseName = kDataBase;
    return q;
}

// SCHEMA.TABLE, TABLE, SCHEMA.SEQUENCE, COLUMN: what may be written into SQL text as a name.
bool IsIdentifier(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    return pattern.match(name).hasMatch();
}

void CheckIdentifier(const QString& name) {
    if (!IsIdentifier(name)) throw base::Exception(QStringLiteral("Nome inválido para o comando SQL: \"%1\"").arg(name));
}

// "SELECT <campos> FROM <tabela> WHERE <chave> = :1" and, with a condition, "AND (<condição>)".
void MontaSelectPorChave(db::TQuery& q, const QString& Tabela, const QString& Campos, const QString& CampoChave,
                         const QString& Condicao) {
    CheckIdentifier(Tabela);
    CheckIdentifier(CampoChave);
    q.SQL.Add(QStringLiteral("SELECT ") + Campos + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ") +
              CampoChave + QStringLiteral(" = :1"));
    if (!Condicao.isEmpty()) q.SQL.Add(QStringLiteral("AND (") + Condicao + QStringLiteral(")"));
}

}  // namespace

// ------------------------------------------------------------------ database lookups

QString RetornaUsuario() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT USER FROM DUAL"));
    q->Open();
    return q->FieldByName(QStringLiteral("USER"))->AsString();
}

int RetornaCodigoUsuario() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT UID CODIGO_USER FROM DUAL"));
    q->Open();
    return int(q->FieldByName(QStringLiteral("CODIGO_USER"))->AsInteger());
}

Variant RetornaEmpresa() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("select TORQA.PKG_TORQA.Get_Empresa EMPRESA from dual"));
    q->Open();
    const Variant v = q->FieldByName(QStringLiteral("EMPRESA"))->Value();
    return v.isNull() ? v : Variant::FromInt(v.toInt());
}

QString RetornaNomeEmpresa(double CodigoEmpresa) {
    if (CodigoEmpresa <= 0) return QStringLiteral("<Todas>");
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("select RAZAO_SOCIAL NOME from TORQA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q->ParamByName(QStringLiteral("empresa"))->SetAsFloat(CodigoEmpresa);
    q->Open();
    return q->FieldByName(QStringLiteral("NOME"))->AsString().toUpper();
}

std::unique_ptr<QImage> RetornaLogotipoEmpresa() {
    // A missing or unreadable logo only leaves the printout without it.
    try {
        auto q = NovaQuery();
        q->SQL.Add(QStringLiteral("SELECT LOGOTIPO FROM TORQA_FIS.EMPRESA"));
        q->SQL.Add(QStringLiteral(" WHERE CODIGO_EMPRESA = TORQA.PKG_TORQA.GET_EMPRESA"));
        q->Open();
        if (q->IsEmpty() || q->Fields(0)->IsNull()) return nullptr;
        auto image = std::make_unique<QImage>();
        if (!image->loadFromData(q->Fields(0)->AsBlob(), "BMP")) return nullptr;
        return image;
    } catch (const std::exception&) {
        return nullptr;
    }
}

TDateTime DataHoraServidor() {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT SYSDATE Data FROM DUAL"));
    q->Open();
    return q->FieldByName(QStringLiteral("Data"))->AsDateTime();
}

Variant RetornaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Condicao,
                     const Variant& ValorChave) {
    auto q = NovaQuery();
    MontaSelectPorChave(*q, Tabela, Campo, CampoChave, Condicao);
    q->ParamByName(QStringLiteral("1"))->SetAsString(ValorChave.toString());
    q->Open();
    if (q->IsEmpty()) return Variant();
    return q->Fields(0)->Value();
}

std::unique_ptr<db::TParams> RetornaRegistro(const QString& Tabela, const QString& Campos, const QString& CampoChave,
                                             const QString& Condicao, const Variant& ValorChave) {
    auto q = NovaQuery();
    MontaSelectPorChave(*q, Tabela, Campos, CampoChave, Condicao);
    q->ParamByName(QStringLiteral("1"))->SetValue(ValorChave);
    q->Open();
    if (q->IsEmpty()) return nullptr;
    auto params = std::make_unique<db::TParams>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        const db::TField* f = q->Fields(i);
        db::TParam* p = params->CreateParam(db::TFieldType::ftString, f->FieldName(), db::TParamType::ptInputOutput);
        p->SetAsString(f->AsString());
    }
    return params;
}

Variant RetornaConfigTorqa(const QString& Campo) {
    CheckIdentifier(Campo);
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM TORQA.CONFIG_TORQA"));
    q->Open();
    if (q->IsEmpty()) return Variant();
    return q->FieldByName(Campo)->Value();
}

double ProximoSequencial(const QString& Sequencia) {
    const QString nome = Sequencia.trimmed();
    try {
        CheckIdentifier(nome);
        auto q = NovaQuery();
        q->SQL.Add(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        q->Open();
        return q->FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
    } catch (const std::exception&) {
        // The screens show this text; the database's own says less to the user.
        throw base::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

bool CategoriaPedidoAtiva(double SequencialCategoria) {
    if (SequencialCategoria == 0) return true;
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral(" Select Ativa "));
    q->SQL.Add(QStringLiteral("   from torqa_ven.categoria_pedido "));
    q->SQL.Add(QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido"));
    q->ParamByName(QStringLiteral("sequencial_categoria_pedido"))->SetAsFloat(SequencialCategoria);
    q->Open();
    if (q->IsEmpty()) {
        ui::Application()->MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                                      ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    if (q->FieldByName(QStringLiteral("Ativa"))->AsInteger() == 0) {
        ui::Application()->MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"),
                                      QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    return true;
}

int EntidadeAtiva(double IdEntidade) {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral(" select ativa "));
    q->SQL.Add(QStringLiteral("   from torqa_ven.entidade "));
    q->SQL.Add(QStringLiteral("  where id_entidade = :id_entidade "));
    q->ParamByName(QStringLiteral("id_entidade"))->SetAsFloat(IdEntidade);
    q->Open();
    if (q->IsEmpty()) return 0;
    return int(q->FieldByName(QStringLiteral("ativa"))->AsInteger());
}

// ------------------------------------------------------------------ scratch lists

void LimpaClausulaIn(int Chave) {
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("DELETE TORQA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q->ParamByName(QStringLiteral("Chave"))->SetAsInteger(Chave);
    q->ExecSQL();
}

void InsereClausulaIn(int Chave, const Variant& Valor) {
    QString coluna;
    QString dados;
    switch (Valor.type()) {
    case Variant::Type::Integer:
    case Variant::Type::Float:
        coluna = QStringLiteral("NUMERO ) ");
        dados = Valor.toString();
        break;
    case Variant::Type::Date: {
        coluna = QStringLiteral("DATA )");
        const TDateTime d = Valor.toDate();
        dados = base::FormatDateTime(QStringLiteral("dd/mm/yyyy"), d);
        if (base::TimeOf(d) != 0) dados += base::FormatDateTime(QStringLiteral(" hh:nn:ss"), d);
        break;
    }
    case Variant::Type::Text:
        coluna = QStringLiteral("CARACTER ) ");
        dados = Valor.rawText();
        break;
    default:
        throw base::Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("INSERT INTO TORQA.CLAUSULA_IN ( CHAVE , ") + coluna +
               QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q->ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(Chave);
    q->ParamByName(QStringLiteral("DADOS"))->SetAsString(dados);
    q->ExecSQL();
}

// ------------------------------------------------------------------ connection hand-over

QString LeParametrosSessao() {
    const QString marca = QStringLiteral("*BDE*");
    QStringList linhas;
    auto q = NovaQuery();
    q->SQL.Add(QStringLiteral("select * from torqa.torqa_session where name like '*BDE*%' order by n_value"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        QString nome = q->FieldByName(QStringLiteral("NAME"))->AsString();
        nome.remove(marca);
        linhas << nome + QLatin1Char('=') + q->FieldByName(QStringLiteral("C_VALUE"))->AsString();
    }
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("delete torqa.torqa_session where name like '*BDE*%'"));
    q->ExecSQL();
    return linhas.join(QLatin1Char('\n'));
}

// ------------------------------------------------------------------ texts of queries

QString SubstituiTexto(const QString& Texto, const QString& Antigo, const QString& Novo) {
    if (Antigo.isEmpty()) return Texto;
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = Texto.indexOf(Antigo, from, Qt::CaseSensitive);
        if (at < 0) break;
        out += QStringView(Texto).mid(from, at - from);
        out += Novo;
        from = at + Antigo.size();
    }
    out += QStringView(Texto).mid(from);
    return out;
}

void SubstituiTextoSQL(db::TQuery& Query, const QString& Antigo, const QString& Novo) {
    QStringList linhas = Query.SQL.Lines();
    for (QString& l : linhas) l = SubstituiTexto(l, Antigo, Novo);
    if (linhas != Query.SQL.Lines()) Query.SQL.Assign(linhas);
}

QString JuntaLinhas(const QString& Texto) {
    if (Texto.isEmpty()) return {};
    QString out;
    QStringList linhas = Texto.split(QLatin1Char('\n'));
    // A text ended by a line break has no empty last line.
    if (linhas.size() > 1 && linhas.last().isEmpty()) linhas.removeLast();
    for (const QString& l : linhas) out += l.trimmed() + QLatin1Char(' ');
    return out.trimmed();
}

Variant EscolheValor(const Variant& Condicao, const Variant& SeVerdadeiro, const Variant& SeFalso) {
    return Condicao.toBool() ? SeVerdadeiro : SeFalso;
}

// ------------------------------------------------------------------ records

bool RegistroAlterado(const db::TQuery* Query) {
    if (!Query || !Query->Active() || Query->IsEmpty()) return false;
    const db::TDataSetState state = Query->State();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        const db::TField* f = Query->Fields(i);
        const bool blob = f->DataType() == db::TFieldType::ftBlob || f->DataType() == db::TFieldType::ftMemo;
        if (blob) {
            if (f->Modified()) return true;
        } else if (state == db::TDataSetState::dsEdit) {
            if (f->Value().toString() != f->OldValue().toString()) return true;
        } else if (state == db::TDataSetState::dsInsert) {
            if (!f->IsNull()) return true;
        }
    }
    return false;
}

// ------------------------------------------------------------------ numbers and files

int ArredondaInteiro(double Valor) {
    // Currency keeps four decimals: work on the exact count of ten-thousandths.
    const long long c = std::llround(Valor * 10000.0);
    const long long inteiro = c / 10000;  // toward zero
    const long long resto = c % 10000;    // negative for negative values: never rounds
    return int(resto >= 5000 ? inteiro + 1 : inteiro);
}

QString RetornaDiretorioTemporario() {
    QString dir = QDir::toNativeSeparators(QDir::tempPath());
    if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
    return dir;
}
