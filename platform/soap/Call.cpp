#include "platform/soap/Call.h"

#include "platform/soap/Registry.h"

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

}  // namespace

Call::Call(const InterfaceInfo& port, const OperationInfo& op, const Endpoint* endpoint)
    : port_(port), op_(op), endpoint_(endpoint), w_(port.use) {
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
    if (next_ >= op_.paramCount)
        throw ESOAPError(QStringLiteral("Too many arguments for %1").arg(QString::fromUtf8(op_.name)));
    const ParamInfo& p = op_.params[next_++];
    const bool literal = port_.use == Use::Literal;
    return Slot{literal ? port_.ns : nullptr, p.name, p.flags, p.object, p.enumeration, p.itemName,
                literal ? p.ns : nullptr, p.xsdType};
}

const QByteArray& Call::RequestXml() {
    if (request_.isEmpty()) {
        if (next_ != op_.paramCount)
            throw ESOAPError(QStringLiteral("%1 takes %2 arguments, %3 given").arg(QString::fromUtf8(op_.name)).arg(op_.paramCount).arg(next_));
        w_.End();
        w_.End();
        w_.End();
        request_ = w_.Take();
    }
    return request_;
}

QString Call::SoapAction() const { return InvokeRegistry::SoapAction(port_, op_); }

Call::Answer Call::Post() {
    if (endpoint_ && endpoint_->transport) return Answer{200, endpoint_->transport(RequestXml(), SoapAction())};
    if (!endpoint_ || endpoint_->url.isEmpty())
        throw ESOAPError(QStringLiteral("No address for %1").arg(QString::fromUtf8(port_.name)));
    net::HttpRequest rq;
    rq.method = "POST";
    rq.url = endpoint_->url;
    rq.body = RequestXml();
    rq.headers = endpoint_->headers;
    rq.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
    rq.headers.append(qMakePair(QByteArray("SOAPAction"), '"' + SoapAction().toUtf8() + '"'));
    rq.connectTimeout = endpoint_->connectTimeout;
    rq.timeout = endpoint_->timeout;
    rq.caFile = endpoint_->caFile;
    rq.maxResponseBytes = endpoint_->limits.maxBytes;
    try {
        net::HttpResponse response = net::HttpClient().Send(rq);
        return Answer{response.status, std::move(response.body)};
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

void Call::ReadResponse(const Answer& answer, void (*read)(void*, Reader&, const Slot&), void* context) {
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

void Call::ReadEnvelope(const QByteArray& body, void (*read)(void*, Reader&, const Slot&), void* context) {
    Reader r(body, endpoint_ ? endpoint_->limits : ReadLimits{});
    if (!r.ToRoot() || r.Name() != QLatin1String("Envelope")) r.Fail(QStringLiteral("not a SOAP envelope"));
    if (Is(r.NamespaceUri(), kSoap12EnvNs)) r.Fail(QStringLiteral("a SOAP 1.2 envelope where the service speaks SOAP 1.1"));
    if (!Is(r.NamespaceUri(), kSoapEnvNs))
        r.Fail(QStringLiteral("envelope in namespace '%1', not SOAP 1.1's").arg(r.NamespaceUri().left(120)));
    const QString responseName = QString::fromUtf8(op_.name) + QStringLiteral("Response");
    // Literal results are in the port type's namespace; encoded ones are unqualified accessors.
    const char* resultNs = port_.use == Use::Literal ? port_.ns : "";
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
            if (r.Name() != responseName || !Is(r.NamespaceUri(), port_.ns))
                r.Fail(QStringLiteral("response element {%1}%2 where {%3}%4 was expected")
                           .arg(r.NamespaceUri().left(120), r.Name().left(120), QString::fromUtf8(port_.ns), responseName));
            const ParamInfo& res = op_.result;
            const Slot slot{nullptr, op_.returnName, op_.flags, res.object, res.enumeration, res.itemName, res.ns, res.xsdType};
            bool taken = false;
            while (r.NextChild()) {
                if (!taken && op_.returnName && SameName(r.Name(), op_.returnName)) {
                    if (!Is(r.NamespaceUri(), resultNs))
                        r.Fail(QStringLiteral("result element %1 in namespace '%2' where '%3' was expected")
                                   .arg(r.Name(), r.NamespaceUri().left(120), QString::fromUtf8(resultNs)));
                    if (read) read(context, r, slot); else r.Skip();
                    taken = true;
                } else {
                    r.Skip();
                }
            }
        }
    }
    if (!bodySeen) r.Fail(QStringLiteral("SOAP envelope without body"));
    r.ExpectEnd();
}

}  // namespace soap
