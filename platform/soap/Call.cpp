#include "platform/soap/Call.h"

#include "platform/soap/Registry.h"

#include <QUrl>

namespace soap {

namespace {

inline constexpr char kSoap12EnvNs[] = "http://www.w3.org/2003/05/soap-envelope";

// A SOAP 1.1 fault's parts: faultcode, faultstring and detail (unqualified, by local name).
[[noreturn]] void ThrowFault(Reader& r) {
    QString code, string, detail;
    while (r.NextChild()) {
        const QStringView n = r.Name();
        if (n == QLatin1String("faultcode")) code = r.ReadText().trimmed();
        else if (n == QLatin1String("faultstring")) string = r.ReadText();
        else if (n == QLatin1String("detail")) detail = r.ReadInnerXml();
        else r.Skip();
    }
    throw ESOAPFault(code, string, detail);
}

// The start of a body for an error text: one line, no control characters, at most 160 characters.
QString Excerpt(const QByteArray& body) {
    QString text = QString::fromUtf8(body.left(1024)).simplified();
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) c = u' ';
    if (text.size() > 160) text = text.left(160) + QChar(0x2026);
    return text;
}

bool Is(QStringView actual, const char* expected) { return actual == QLatin1String(expected); }

// A port type registered without method records names no result element: the result is the
// response element's only child, or among several the one named "Result" or "Return" (any case).
// `inner` is the response element's content.
void ReadUnnamedResult(const QString& inner, const ReadLimits& limits, const char* operation, void (*read)(void*, Reader&, const Slot&),
                       void* context, const Slot& slot) {
    const QByteArray doc = "<r>" + inner.toUtf8() + "</r>";
    int count = 0, chosen = -1;
    Reader scan(doc, limits);
    scan.ToRoot();
    while (scan.NextChild()) {
        const QStringView n = scan.Name();
        if (chosen < 0 && (n.compare(QLatin1String("Result"), Qt::CaseInsensitive) == 0 || n.compare(QLatin1String("Return"), Qt::CaseInsensitive) == 0))
            chosen = count;
        ++count;
        scan.Skip();
    }
    if (count == 1) chosen = 0;
    if (chosen < 0)
        throw ESOAPError(QStringLiteral("No element of the response of %1 matches the function's return").arg(QString::fromUtf8(operation)));
    Reader r(doc, limits);
    r.ToRoot();
    for (int i = 0; r.NextChild(); ++i) {
        if (i == chosen && read) read(context, r, slot); else r.Skip();
    }
}

}  // namespace

Call::Call(const InterfaceInfo& port, const OperationInfo& op, const Endpoint* endpoint)
    : port_(port), op_(op), endpoint_(endpoint), w_(port.use, port.encoding) {
    const QString missing = Namespaces::MissingSetting(port.ns);
    if (!missing.isEmpty())
        throw ESOAPError(QStringLiteral("%1: the namespace of the service is not configured (setting %2)").arg(QString::fromUtf8(port.name), missing));
    if (port.binding != Binding::Soap) {
        // The parameters as elements, turned into form fields when sent.
        w_.Start(nullptr, "parameters");
        return;
    }
    w_.Start(kSoapEnvNs, "Envelope");
    w_.Declare(kXsiNs);
    if (port.use == Use::Encoded) {
        w_.Declare(kXsdNs);
        w_.Declare(kSoapEncNs);
        w_.Attribute(kSoapEnvNs, "encodingStyle", kSoapEncNs);
    }
    w_.Start(kSoapEnvNs, "Body");
    w_.Start(port.ns, op.name);
}

Slot Call::NextSlot() {
    while (next_ < op_.paramCount && op_.params[next_].direction == Direction::Out) ++next_;
    if (next_ >= op_.paramCount)
        throw ESOAPError(QStringLiteral("Too many arguments for %1").arg(QString::fromUtf8(op_.name)));
    const ParamInfo& p = op_.params[next_++];
    const bool literal = port_.use == Use::Literal && port_.binding == Binding::Soap;
    const bool qualified = literal && !(p.flags & kUnqualified);
    return Slot{qualified ? port_.ns : nullptr, p.name, p.flags, p.object, p.enumeration, p.itemName,
                literal ? p.ns : nullptr, p.xsdType};
}

void Call::AddOut(int paramIndex, void* target, void (*read)(void*, Reader&, const Slot&)) {
    if (paramIndex < 0 || paramIndex >= op_.paramCount || op_.params[paramIndex].direction == Direction::In)
        throw ESOAPError(QStringLiteral("%1: parameter %2 is not an out parameter").arg(QString::fromUtf8(op_.name)).arg(paramIndex));
    outs_.push_back({&op_.params[paramIndex], target, read});
}

const QByteArray& Call::RequestXml() {
    if (request_.isEmpty()) {
        while (next_ < op_.paramCount && op_.params[next_].direction == Direction::Out) ++next_;
        if (next_ != op_.paramCount)
            throw ESOAPError(QStringLiteral("%1 takes %2 arguments, %3 given").arg(QString::fromUtf8(op_.name)).arg(op_.paramCount).arg(next_));
        if (port_.binding != Binding::Soap) {
            w_.End();
            request_ = FormBody();
            return request_;
        }
        w_.End();
        w_.End();
        w_.End();
        request_ = w_.Take();
    }
    return request_;
}

// name=value&... with each value in its XML Schema text form, as written for the element.
QByteArray Call::FormBody() {
    const QByteArray xml = w_.Take();
    Reader r(xml);
    QByteArray form;
    if (!r.ToRoot()) return form;
    while (r.NextChild()) {
        const QString name = r.Name().toString();
        const QString value = r.ReadText();
        if (!form.isEmpty()) form += '&';
        form += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return form;
}

QString Call::SoapAction() const { return InvokeRegistry::SoapAction(port_, op_); }

Call::Answer Call::Post() {
    if (port_.binding == Binding::HttpGet) {
        QString post;
        for (const QString& name : InvokeRegistry::PortNames())
            if (const InterfaceInfo* p = InvokeRegistry::Find(name); p && p->binding == Binding::HttpPost && qstrcmp(p->ns, port_.ns) == 0)
                post = name;
        throw ESOAPError(QStringLiteral("%1: a call over HTTP GET would carry every parameter, passwords included, in the address; "
                                        "it is not sent%2")
                             .arg(QString::fromUtf8(port_.name), post.isEmpty() ? QString() : QStringLiteral(" (use %1)").arg(post)));
    }
    const bool form = port_.binding == Binding::HttpPost;
    QString url = endpoint_ ? endpoint_->url : QString();
    if (form && !url.isEmpty()) url = (url.endsWith(QLatin1Char('/')) ? url.chopped(1) : url) + QLatin1Char('/') + QString::fromUtf8(op_.name);
    if (endpoint_ && endpoint_->transport)
        return Answer{200, endpoint_->transport(RequestXml(), form ? url : SoapAction()), {}};
    if (!endpoint_ || endpoint_->url.isEmpty())
        throw ESOAPError(QStringLiteral("No address for %1").arg(QString::fromUtf8(port_.name)));
    net::HttpRequest rq;
    rq.method = "POST";
    rq.url = url;
    rq.body = RequestXml();
    rq.headers = endpoint_->headers;
    if (form) {
        rq.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    } else {
        const QByteArray charset = w_.latin1() ? QByteArray("ISO-8859-1") : QByteArray("utf-8");
        rq.headers.append(qMakePair(QByteArray("Content-Type"), "text/xml; charset=" + charset));
        rq.headers.append(qMakePair(QByteArray("SOAPAction"), '"' + SoapAction().toUtf8() + '"'));
    }
    rq.connectTimeout = endpoint_->connectTimeout;
    rq.timeout = endpoint_->timeout;
    rq.caFile = endpoint_->caFile;
    rq.maxResponseBytes = endpoint_->limits.maxBytes;
    try {
        net::HttpResponse response = net::HttpClient().Send(rq);
        return Answer{response.status, std::move(response.body), response.header("Content-Type")};
    } catch (const net::EHttpError& e) {
        throw ESOAPError(e.Message());
    }
}

void Call::ThrowHttpError(const Answer& answer) const {
    QString message = QStringLiteral("%1: HTTP status %2 from %3")
                          .arg(QString::fromUtf8(op_.name))
                          .arg(answer.status)
                          .arg(endpoint_ ? net::RedactUrl(endpoint_->url) : QString());
    const QString excerpt = Excerpt(answer.body);
    if (!excerpt.isEmpty()) message += QStringLiteral(": ") + excerpt;
    throw ESOAPHTTPError(answer.status, message);
}

void Call::ReadResponse(const Answer& given, void (*read)(void*, Reader&, const Slot&), void* context) {
    Answer answer = given;
    // A reply in ISO-8859-1 without an XML declaration says so only in its header.
    const QByteArray type = answer.contentType.toLower();
    if ((type.contains("charset=iso-8859-1") || type.contains("charset=latin1")) && !answer.body.trimmed().startsWith("<?xml"))
        answer.body = QString::fromLatin1(answer.body).toUtf8();
    if (port_.binding != Binding::Soap) {
        if (answer.status < 200 || answer.status >= 300) ThrowHttpError(answer);
        if (op_.returnName) ReadHttpResult(answer.body, read, context);
        return;
    }
    if (answer.status >= 200 && answer.status < 300) {
        ReadEnvelope(answer.body, read, context);
        return;
    }
    // Any other status is a failure: the fault it carries when it carries one (SOAP 1.1 sends
    // faults with 500), else the status itself, whatever the body looks like.
    try {
        ReadEnvelope(answer.body, nullptr, nullptr);
    } catch (const ESOAPFault&) {
        throw;
    } catch (const ESOAPError&) {
    }
    ThrowHttpError(answer);
}

// The plain HTTP bindings answer the result element itself, in the port type's namespace.
void Call::ReadHttpResult(const QByteArray& body, void (*read)(void*, Reader&, const Slot&), void* context) {
    Reader r(body, endpoint_ ? endpoint_->limits : ReadLimits{});
    if (!r.ToRoot()) r.Fail(QStringLiteral("no result element"));
    const char* ns = Namespaces::Actual(port_.ns);
    if (!SameName(r.Name(), op_.returnName) || !Is(r.NamespaceUri(), ns))
        r.Fail(QStringLiteral("result element {%1}%2 where {%3}%4 was expected")
                   .arg(r.NamespaceUri().left(120), r.Name().left(120), QString::fromUtf8(ns), QString::fromUtf8(op_.returnName)));
    const ParamInfo& res = op_.result;
    const Slot slot{nullptr, op_.returnName, op_.flags, res.object, res.enumeration, res.itemName, res.ns, res.xsdType};
    if (read) read(context, r, slot); else r.Skip();
    r.ExpectEnd();
}

QString Call::InvokeXml() {
    QString xml;
    Exchange([&](Reader& r, const Slot&) {
        xml = r.ReadOuterXml();
        r.Charge(qint64(xml.size()) * qint64(sizeof(QChar)));
    });
    return xml;
}

std::unique_ptr<TRemotable> Call::InvokeObject() {
    std::unique_ptr<TRemotable> result;
    Exchange([&](Reader& r, const Slot& s) {
        if (!s.object || r.IsNil()) {
            r.Skip();
            return;
        }
        r.Charge(256);
        result = s.object->create();
        ReadContents(r, *result, *s.object);
    });
    return result;
}

void Call::ReadEnvelope(const QByteArray& body, void (*read)(void*, Reader&, const Slot&), void* context) {
    Reader r(body, endpoint_ ? endpoint_->limits : ReadLimits{});
    if (!r.ToRoot() || r.Name() != QLatin1String("Envelope")) r.Fail(QStringLiteral("not a SOAP envelope"));
    if (Is(r.NamespaceUri(), kSoap12EnvNs)) r.Fail(QStringLiteral("a SOAP 1.2 envelope where the service speaks SOAP 1.1"));
    if (!Is(r.NamespaceUri(), kSoapEnvNs))
        r.Fail(QStringLiteral("envelope in namespace '%1', not SOAP 1.1's").arg(r.NamespaceUri().left(120)));
    const QString responseName = QString::fromUtf8(op_.name) + QStringLiteral("Response");
    const char* portNs = Namespaces::Actual(port_.ns);
    // Literal results are in the port type's namespace (unless registered unqualified);
    // encoded ones are unqualified accessors.
    const char* resultNs = port_.use == Use::Literal && !(op_.flags & kUnqualified) ? portNs : "";
    bool bodySeen = false;
    while (r.NextChild()) {
        if (!Is(r.NamespaceUri(), kSoapEnvNs) || r.Name() != QLatin1String("Body")) {
            r.Skip();  // the header (nothing in it is understood or required here)
            continue;
        }
        if (bodySeen) r.Fail(QStringLiteral("SOAP envelope with more than one body"));
        bodySeen = true;
        bool answered = false;
        while (r.NextChild()) {
            if (answered) {
                r.Skip();
                continue;
            }
            answered = true;
            if (Is(r.NamespaceUri(), kSoapEnvNs) && r.Name() == QLatin1String("Fault")) ThrowFault(r);
            if (r.Name() != responseName || !Is(r.NamespaceUri(), portNs))
                r.Fail(QStringLiteral("response element {%1}%2 where {%3}%4 was expected")
                           .arg(r.NamespaceUri().left(120), r.Name().left(120), QString::fromUtf8(portNs), responseName));
            const ParamInfo& res = op_.result;
            const Slot slot{nullptr, op_.returnName, op_.flags, res.object, res.enumeration, res.itemName, res.ns, res.xsdType};
            if (!op_.returnName && op_.result.name) {
                ReadUnnamedResult(r.ReadInnerXml(), endpoint_ ? endpoint_->limits : ReadLimits{}, op_.name, read, context, slot);
                continue;
            }
            bool taken = false;
            std::vector<bool> outTaken(outs_.size(), false);
            while (r.NextChild()) {
                if (!taken && op_.returnName && SameName(r.Name(), op_.returnName)) {
                    if (!Is(r.NamespaceUri(), resultNs))
                        r.Fail(QStringLiteral("result element %1 in namespace '%2' where '%3' was expected")
                                   .arg(r.Name(), r.NamespaceUri().left(120), QString::fromUtf8(resultNs)));
                    if (read) read(context, r, slot); else r.Skip();
                    taken = true;
                    continue;
                }
                // rpc out and in-out parameters: accessors named after them, each read once.
                bool out = false;
                for (size_t i = 0; read && i < outs_.size() && !out; ++i) {
                    if (outTaken[i] || !SameName(r.Name(), outs_[i].param->name)) continue;
                    const ParamInfo& p = *outs_[i].param;
                    const Slot ps{nullptr, p.name, p.flags, p.object, p.enumeration, p.itemName, p.ns, p.xsdType};
                    outs_[i].read(outs_[i].target, r, ps);
                    outTaken[i] = out = true;
                }
                if (!out) r.Skip();
            }
        }
    }
    if (!bodySeen) r.Fail(QStringLiteral("SOAP envelope without body"));
    r.ExpectEnd();
}

}  // namespace soap
