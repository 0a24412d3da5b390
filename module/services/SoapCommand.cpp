#include "module/services/SoapCommand.h"

#include "platform/base/Settings.h"
#include "platform/soap/Call.h"
#include "platform/soap/Registry.h"

#include <QFile>
#include <QLocale>
#include <nlohmann/json.hpp>

#include <iostream>
#include <list>
#include <ostream>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;
using namespace soap;

const char kUso[] =
    "uso: erp-host soap TIPO_DE_PORTA OPERACAO --endpoint URL [--args ARQUIVO.json]\n"
    "  os parâmetros vêm do objeto JSON do arquivo (nome do parâmetro -> valor); credenciais\n"
    "  (usuário, senha, token) vêm da configuração SoapCredentials/<TIPO_DE_PORTA>.<parâmetro>\n"
    "  ou, sem ela, uma linha cada da entrada padrão, nunca da linha de comando nem do arquivo\n";

// Bad arguments: exit status 2, the text says which.
struct EArgs : std::runtime_error {
    explicit EArgs(const QString& text) : std::runtime_error(text.toStdString()) {}
};

enum class AnyEnum : int {};

std::string utf8(const QString& s) { return s.toStdString(); }
QString Text(const char* s) { return QString::fromUtf8(s); }

QString Scalar(const Json& v, const QString& where) {
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_number_integer()) return QString::number(v.get<long long>());
    if (v.is_number()) return QString::number(v.get<double>(), 'g', QLocale::FloatingPointShortest);
    if (v.is_boolean()) return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    throw EArgs(QStringLiteral("%1: espera um valor simples").arg(where));
}

qint64 Integer(const Json& v, const QString& where) {
    if (v.is_number_integer()) return v.get<qint64>();
    bool ok = false;
    const qint64 x = Scalar(v, where).trimmed().toLongLong(&ok);
    if (!ok) throw EArgs(QStringLiteral("%1: espera um número inteiro").arg(where));
    return x;
}

// One value as XML by its description (contracts and lists included).
void PutJson(Writer& w, const Slot& s, Kind kind, bool list, const Json& v, const QString& where) {
    if (v.is_null()) {
        detail::PutNil(w, s);
        return;
    }
    if (list) {
        if (!v.is_array()) throw EArgs(QStringLiteral("%1: espera uma lista").arg(where));
        const bool inPlace = s.flags & kUnbounded;
        if (!inPlace) detail::StartList(w, s, qsizetype(v.size()));
        const Slot item = inPlace ? s : detail::ItemSlot(s, w.use());
        for (const Json& x : v) PutJson(w, item, kind, false, x, where + QStringLiteral("[]"));
        if (!inPlace) w.End();
        return;
    }
    try {
        switch (kind) {
        case Kind::String: detail::Put(w, s, Scalar(v, where)); return;
        case Kind::Int: detail::Put(w, s, qint32(Integer(v, where))); return;
        case Kind::Short: detail::Put(w, s, qint16(Integer(v, where))); return;
        case Kind::Byte: detail::Put(w, s, quint8(Integer(v, where))); return;
        case Kind::Long: detail::Put(w, s, qint64(Integer(v, where))); return;
        case Kind::Bool:
            if (!v.is_boolean()) throw EArgs(QStringLiteral("%1: espera true ou false").arg(where));
            detail::Put(w, s, v.get<bool>());
            return;
        case Kind::Double:
            if (!v.is_number()) throw EArgs(QStringLiteral("%1: espera um número").arg(where));
            detail::Put(w, s, v.get<double>());
            return;
        case Kind::Decimal: detail::Put(w, s, TXSDecimal(Scalar(v, where))); return;
        case Kind::DateTime: detail::Put(w, s, TXSDateTime(Scalar(v, where))); return;
        case Kind::Base64: {
            auto bytes = QByteArray::fromBase64Encoding(Scalar(v, where).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!bytes) throw EArgs(QStringLiteral("%1: espera base64").arg(where));
            detail::Put(w, s, *bytes);
            return;
        }
        case Kind::AnyType:
            if (v.is_boolean()) detail::Put(w, s, base::Variant::FromBool(v.get<bool>()));
            else if (v.is_number_integer()) detail::Put(w, s, base::Variant::FromInt(v.get<qint64>()));
            else if (v.is_number()) detail::Put(w, s, base::Variant::FromFloat(v.get<double>()));
            else detail::Put(w, s, base::Variant::FromText(Scalar(v, where)));
            return;
        case Kind::Enum: {
            const int i = EnumIndex(*s.enumeration, Scalar(v, where));
            if (i < 0) throw EArgs(QStringLiteral("%1: \"%2\" não é um valor de %3").arg(where, Scalar(v, where), Text(s.enumeration->name)));
            detail::PutEnum(w, s, i);
            return;
        }
        case Kind::Xml: {
            const QString xml = Scalar(v, where);
            Reader check(xml.toUtf8());  // well-formed, within the limits
            if (!check.ToRoot()) throw EArgs(QStringLiteral("%1: espera um documento XML").arg(where));
            check.Skip();
            check.ExpectEnd();
            w.Raw(xml);
            return;
        }
        case Kind::Object: {
            if (!v.is_object()) throw EArgs(QStringLiteral("%1: espera um objeto").arg(where));
            const TypeInfo& t = *s.object;
            for (auto it = v.begin(); it != v.end(); ++it) {
                bool known = false;
                for (int i = 0; i < t.memberCount && !known; ++i) known = it.key() == t.members[i].name;
                if (!known) throw EArgs(QStringLiteral("%1: %2 não tem o membro %3").arg(where, Text(t.name), QString::fromStdString(it.key())));
            }
            w.Start(s.ns, s.name);
            w.Declare(t.ns);
            for (int i = 0; i < t.memberCount; ++i) {
                const MemberInfo& m = t.members[i];
                const auto it = v.find(m.name);
                if (it == v.end()) continue;
                PutJson(w, detail::MemberSlot(m, t, w.use()), m.kind, m.list, *it, where + QLatin1Char('.') + Text(m.name));
            }
            w.End();
            return;
        }
        }
    } catch (const base::EConvertError& e) {
        throw EArgs(QStringLiteral("%1: %2").arg(where, e.Message()));
    }
}

// A contract object out of JSON: written by its description and read into its class.
std::unique_ptr<TRemotable> ObjectFromJson(const TypeInfo& t, const Json& v, const QString& where) {
    Writer w;
    PutJson(w, Slot{t.ns, t.name, 0, &t, nullptr, nullptr, nullptr, nullptr}, Kind::Object, false, v, where);
    Reader r(w.Take());
    r.ToRoot();
    auto o = t.create();
    ReadContents(r, *o, t);
    return o;
}

// One element as JSON by its description.
Json ReadJson(Reader& r, Kind kind, bool list, const TypeInfo* object) {
    if (kind == Kind::Xml) return r.ReadOuterXml().toStdString();
    if (r.IsNil()) {
        r.Skip();
        return nullptr;
    }
    if (list) {
        Json a = Json::array();
        while (r.NextChild()) a.push_back(ReadJson(r, kind, false, object));
        return a;
    }
    if (kind == Kind::Object) {
        Json o = Json::object();
        while (r.NextChild()) {
            const MemberInfo* m = nullptr;
            for (int i = 0; object && i < object->memberCount && !m; ++i)
                if (SameName(r.Name(), object->members[i].name)) m = &object->members[i];
            if (!m) {
                r.Skip();
                continue;
            }
            if (m->flags & kUnbounded) {
                Json& a = o[m->name];
                if (!a.is_array()) a = Json::array();
                a.push_back(ReadJson(r, m->kind, false, m->object));
            } else {
                o[m->name] = ReadJson(r, m->kind, m->list, m->object);
            }
        }
        return o;
    }
    const QString text = r.ReadText();
    switch (kind) {
    case Kind::Int:
    case Kind::Short:
    case Kind::Byte:
    case Kind::Long: {
        bool ok = false;
        const qint64 x = text.trimmed().toLongLong(&ok);
        return ok ? Json(x) : Json(text.toStdString());
    }
    case Kind::Double: {
        bool ok = false;
        const double x = text.trimmed().toDouble(&ok);
        return ok ? Json(x) : Json(text.toStdString());
    }
    case Kind::Bool: return text.trimmed() == QLatin1String("true") || text.trimmed() == QLatin1String("1");
    default: return text.toStdString();
    }
}

Json XmlToJson(const QString& xml, Kind kind, bool list, const TypeInfo* object) {
    if (xml.isEmpty()) return nullptr;
    Reader r(xml.toUtf8());
    if (!r.ToRoot()) return nullptr;
    return ReadJson(r, kind, list, object);
}

// The credential of a parameter: the setting, else the next line of standard input.
QString Credential(const QString& port, const char* param, std::istream& in) {
    const QString key = QStringLiteral("SoapCredentials/%1.%2").arg(port, Text(param));
    base::Settings settings;
    if (settings.contains(key)) return settings.secret(key).reveal();
    std::string line;
    if (!std::getline(in, line))
        throw EArgs(QStringLiteral("falta a credencial %1: configure %2 ou dê uma linha na entrada padrão").arg(Text(param), key));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromStdString(line);
}

}  // namespace

namespace services {

bool IsCredentialParameter(const char* name) {
    static const char* const kNames[] = {"senha", "password", "login", "usuario", "username", "seacaut", "token"};
    for (const char* n : kNames)
        if (qstricmp(name, n) == 0) return true;
    return false;
}

}  // namespace services

int runSoapCommand(const QStringList& args, std::ostream& out, std::ostream& err) { return runSoapCommand(args, out, err, std::cin); }

int runSoapCommand(const QStringList& argsIn, std::ostream& out, std::ostream& err, std::istream& in) {
    QStringList args = argsIn;
    if (!args.isEmpty() && args.first() == QLatin1String("soap")) args.removeFirst();
    QStringList positional;
    QString endpoint, argsFile;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--endpoint") && i + 1 < args.size()) endpoint = args[++i];
        else if (args[i] == QLatin1String("--args") && i + 1 < args.size()) argsFile = args[++i];
        else if (!args[i].startsWith(QLatin1String("--"))) positional << args[i];
        else {
            err << "erp-host soap: argumento inesperado \"" << utf8(args[i]) << "\"\n" << kUso;
            return 2;
        }
    }
    if (positional.size() != 2 || endpoint.isEmpty()) {
        err << kUso;
        return 2;
    }
    const InterfaceInfo* port = InvokeRegistry::Find(positional[0]);
    if (!port) {
        err << "erp-host soap: tipo de porta desconhecido \"" << utf8(positional[0]) << "\" (registrados: "
            << utf8(InvokeRegistry::PortNames().join(QStringLiteral(", "))) << ")\n";
        return 2;
    }
    const OperationInfo* op = InvokeRegistry::FindOperation(*port, positional[1]);
    if (!op) {
        err << "erp-host soap: " << port->name << " não tem a operação \"" << utf8(positional[1]) << "\"\n";
        return 2;
    }
    try {
        Json given = Json::object();
        if (!argsFile.isEmpty()) {
            QFile f(argsFile);
            if (!f.open(QIODevice::ReadOnly)) throw EArgs(QStringLiteral("não foi possível ler %1").arg(argsFile));
            given = Json::parse(f.readAll().toStdString(), nullptr, false);
            if (!given.is_object()) throw EArgs(QStringLiteral("%1 não é um objeto JSON").arg(argsFile));
        }
        for (auto it = given.begin(); it != given.end(); ++it) {
            bool known = false;
            for (int i = 0; i < op->paramCount && !known; ++i) known = it.key() == op->params[i].name && op->params[i].direction != Direction::Out;
            if (!known) throw EArgs(QStringLiteral("%1 não tem o parâmetro %2").arg(Text(op->name), QString::fromStdString(it.key())));
            if (services::IsCredentialParameter(it.key().c_str()))
                throw EArgs(QStringLiteral("%1 é uma credencial: vem da configuração ou da entrada padrão, nunca do arquivo").arg(QString::fromStdString(it.key())));
        }

        Endpoint e = MakeEndpoint(endpoint);
        e.caFile = base::Settings().value(QStringLiteral("Services/CaFile"));
        Call call(*port, *op, &e);
        std::list<std::unique_ptr<TRemotable>> objects;
        std::list<std::vector<std::unique_ptr<TRemotable>>> objectLists;
        std::list<TXSDateTime> dates;
        std::list<TXSDecimal> decimals;
        std::list<QString> outs;
        std::vector<std::pair<const char*, QString*>> outNames;
        for (int i = 0; i < op->paramCount; ++i) {
            const ParamInfo& p = op->params[i];
            const QString where = Text(p.name);
            if (p.direction != Direction::In) {  // read back as text
                outs.emplace_back();
                outNames.emplace_back(p.name, &outs.back());
                call.Out(i, outs.back());
            }
            if (p.direction == Direction::Out) continue;
            const auto found = given.find(p.name);
            const Json v = found == given.end() ? Json() : *found;
            if (services::IsCredentialParameter(p.name) && !p.list && p.kind != Kind::Object) {
                const QString secret = Credential(Text(port->name), p.name, in);
                if (p.kind == Kind::String) call.Arg(secret);
                else call.Arg(qint32(Integer(Json(secret.toStdString()), where)));
            } else if (p.kind == Kind::Object && p.list) {
                objectLists.emplace_back();
                if (!v.is_null()) {
                    if (!v.is_array()) throw EArgs(QStringLiteral("%1: espera uma lista").arg(where));
                    for (const Json& x : v) objectLists.back().push_back(ObjectFromJson(*p.object, x, where + QStringLiteral("[]")));
                }
                call.Arg(objectLists.back());
            } else if (p.kind == Kind::Object) {
                if (v.is_null()) {
                    call.Arg(static_cast<const TRemotable*>(nullptr));
                } else {
                    objects.push_back(ObjectFromJson(*p.object, v, where));
                    call.Arg(static_cast<const TRemotable*>(objects.back().get()));
                }
            } else if (p.list) {
                std::vector<QString> texts;
                if (!v.is_null()) {
                    if (!v.is_array()) throw EArgs(QStringLiteral("%1: espera uma lista").arg(where));
                    for (const Json& x : v) texts.push_back(Scalar(x, where));
                }
                switch (p.kind) {
                case Kind::String: call.Arg(texts); break;
                case Kind::Int: {
                    std::vector<qint32> xs;
                    for (const QString& t : texts) xs.push_back(qint32(Integer(Json(t.toStdString()), where)));
                    call.Arg(xs);
                    break;
                }
                default: throw EArgs(QStringLiteral("%1: listas deste tipo não são aceitas aqui").arg(where));
                }
            } else {
                try {
                    switch (p.kind) {
                    case Kind::String: call.Arg(v.is_null() ? QString() : Scalar(v, where)); break;
                    case Kind::Int: call.Arg(qint32(v.is_null() ? 0 : Integer(v, where))); break;
                    case Kind::Short: call.Arg(qint16(v.is_null() ? 0 : Integer(v, where))); break;
                    case Kind::Byte: call.Arg(quint8(v.is_null() ? 0 : Integer(v, where))); break;
                    case Kind::Long: call.Arg(qint64(v.is_null() ? 0 : Integer(v, where))); break;
                    case Kind::Bool: call.Arg(v.is_boolean() && v.get<bool>()); break;
                    case Kind::Double: call.Arg(v.is_number() ? v.get<double>() : 0.0); break;
                    case Kind::Decimal:
                        decimals.push_back(v.is_null() ? TXSDecimal() : TXSDecimal(Scalar(v, where)));
                        if (v.is_null() && (p.flags & kNillable)) call.Arg(static_cast<const TXSDecimal*>(nullptr));
                        else call.Arg(decimals.back());
                        break;
                    case Kind::DateTime:
                        dates.push_back(v.is_null() ? TXSDateTime() : TXSDateTime(Scalar(v, where)));
                        if (v.is_null() && (p.flags & kNillable)) call.Arg(static_cast<const TXSDateTime*>(nullptr));
                        else call.Arg(dates.back());
                        break;
                    case Kind::AnyType:
                        if (v.is_null()) call.Arg(base::Variant::Null());
                        else if (v.is_boolean()) call.Arg(base::Variant::FromBool(v.get<bool>()));
                        else if (v.is_number_integer()) call.Arg(base::Variant::FromInt(v.get<qint64>()));
                        else if (v.is_number()) call.Arg(base::Variant::FromFloat(v.get<double>()));
                        else call.Arg(base::Variant::FromText(Scalar(v, where)));
                        break;
                    case Kind::Base64: {
                        auto bytes = QByteArray::fromBase64Encoding(v.is_null() ? QByteArray() : Scalar(v, where).toLatin1(),
                                                                    QByteArray::AbortOnBase64DecodingErrors);
                        if (!bytes) throw EArgs(QStringLiteral("%1: espera base64").arg(where));
                        call.Arg(*bytes);
                        break;
                    }
                    case Kind::Enum: {
                        const int index = v.is_null() ? 0 : EnumIndex(*p.enumeration, Scalar(v, where));
                        if (index < 0) throw EArgs(QStringLiteral("%1: \"%2\" não é um valor de %3").arg(where, Scalar(v, where), Text(p.enumeration->name)));
                        call.Arg(static_cast<AnyEnum>(index));
                        break;
                    }
                    default: throw EArgs(QStringLiteral("%1: tipo de parâmetro não aceito aqui").arg(where));
                    }
                } catch (const base::EConvertError& ex) {
                    throw EArgs(QStringLiteral("%1: %2").arg(where, ex.Message()));
                }
            }
        }
        const QString xml = call.InvokeXml();
        Json answer = Json::object();
        if (op->result.name || op->returnName)
            answer["result"] = XmlToJson(xml, op->result.kind, op->result.list, op->result.object);
        for (const auto& [name, text] : outNames) answer[name] = text->toStdString();
        out << answer.dump(2) << "\n";
        out.flush();
        return 0;
    } catch (const EArgs& ex) {
        err << "erp-host soap: " << ex.what() << "\n";
        return 2;
    } catch (const ESOAPHTTPError& ex) {
        // The status alone: an answer's body may echo what was sent.
        err << "erp-host soap: " << utf8(positional[1]) << ": HTTP status " << ex.status() << "\n";
        return 1;
    } catch (const ESOAPFault& ex) {
        err << "erp-host soap: falha SOAP " << utf8(ex.FaultCode()) << ": " << utf8(ex.FaultString()) << "\n";
        return 1;
    } catch (const std::exception& ex) {
        err << "erp-host soap: " << ex.what() << "\n";
        return 1;
    }
}
