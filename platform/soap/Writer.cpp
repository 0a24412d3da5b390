#include "platform/soap/Writer.h"

#include "platform/soap/Errors.h"
#include "platform/soap/Registry.h"

#include <cstring>

namespace soap {

Writer::Writer(Use use, const char* encoding) : use_(use) {
    latin1_ = encoding && (qstricmp(encoding, "ISO-8859-1") == 0 || qstricmp(encoding, "latin1") == 0);
    out_.reserve(16 * 1024);
    out_.append(latin1_ ? "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" : "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    ns_.push_back({kSoapEnvNs, kSoapEnvNs, "s", 0});
    ns_.push_back({kXsiNs, kXsiNs, "i", 0});
    ns_.push_back({kXsdNs, kXsdNs, "xs", 0});
    ns_.push_back({kSoapEncNs, kSoapEncNs, "enc", 0});
}

int Writer::NsIndex(const char* ns) {
    if (last_ >= 0 && ns_[size_t(last_)].ptr == ns) return last_;
    for (size_t i = 0; i < ns_.size(); ++i)
        if (ns_[i].ptr == ns) return last_ = int(i);
    // A namespace the installation configures is written as configured.
    const char* uri = Namespaces::Actual(ns);
    for (size_t i = 0; i < ns_.size(); ++i) {
        if (std::strcmp(ns_[i].uri.constData(), uri) == 0) {
            ns_[i].ptr = ns;
            return last_ = int(i);
        }
    }
    // a, b, ... z, then a1, b1, ...; never one of the fixed prefixes ("i" and "s")
    QByteArray prefix;
    do {
        const int n = nextPrefix_++;
        prefix = QByteArray(1, char('a' + n % 26));
        if (n >= 26) prefix += QByteArray::number(n / 26);
    } while (prefix == "i" || prefix == "s");
    ns_.push_back({ns, QByteArray(uri), prefix, 0});
    return last_ = int(ns_.size() - 1);
}

void Writer::Bind(int index) {
    Ns& n = ns_[size_t(index)];
    if (n.inScope) return;
    n.inScope = 1;
    declared_.push_back(index);
    out_.append(" xmlns:").append(n.prefix).append("=\"").append(n.uri).append('"');
}

void Writer::CloseStartTag() {
    if (startTagOpen_) {
        out_.append('>');
        startTagOpen_ = false;
    }
}

void Writer::Start(const char* ns, const char* name) {
    CloseStartTag();
    const int index = ns ? NsIndex(ns) : -1;
    out_.append('<');
    if (index >= 0) out_.append(ns_[size_t(index)].prefix).append(':');
    out_.append(name);
    open_.push_back({index, name, int(declared_.size())});
    startTagOpen_ = true;
    if (index >= 0) Bind(index);
}

void Writer::Declare(const char* ns) {
    if (startTagOpen_ && ns) Bind(NsIndex(ns));
}

void Writer::Attribute(const char* ns, const char* name, const QByteArray& value) {
    if (ns) {
        const int index = NsIndex(ns);
        Bind(index);
        out_.append(' ').append(ns_[size_t(index)].prefix).append(':');
    } else {
        out_.append(' ');
    }
    out_.append(name).append("=\"");
    Escape(QString::fromUtf8(value), true);
    out_.append('"');
}

void Writer::Nil() {
    Bind(1);
    out_.append(" i:nil=\"true\"");
}

QByteArray Writer::QName(const char* ns, const char* name) {
    const int index = NsIndex(ns);
    Bind(index);
    return ns_[size_t(index)].prefix + ':' + name;
}

void Writer::XsiType(const char* ns, const char* name) {
    Bind(1);
    const QByteArray qname = QName(ns, name);
    out_.append(" i:type=\"").append(qname).append('"');
}

void Writer::Text(const QString& text) {
    CloseStartTag();
    Escape(text, false);
}

void Writer::Ascii(const char* text, qsizetype size) {
    CloseStartTag();
    out_.append(text, size);
}

void Writer::End() {
    const Open o = open_.back();
    open_.pop_back();
    if (startTagOpen_) {
        out_.append("/>");
        startTagOpen_ = false;
    } else {
        out_.append("</");
        if (o.ns >= 0) out_.append(ns_[size_t(o.ns)].prefix).append(':');
        out_.append(o.name).append('>');
    }
    while (int(declared_.size()) > o.declaredFrom) {
        ns_[size_t(declared_.back())].inScope = 0;
        declared_.pop_back();
    }
}

void Writer::Raw(const QString& xml) {
    CloseStartTag();
    if (!latin1_) {
        out_.append(xml.toUtf8());
        return;
    }
    // Markup cannot hold character references: a kept document beyond ISO-8859-1 cannot go.
    for (QChar c : xml)
        if (c.unicode() > 0xFF)
            throw ESOAPError(QStringLiteral("A kept XML document holds U+%1, which ISO-8859-1 cannot carry").arg(int(c.unicode()), 4, 16, QLatin1Char('0')));
    out_.append(xml.toLatin1());
}

QByteArray Writer::Take() {
    CloseStartTag();
    return std::move(out_);
}

void Writer::Escape(const QString& text, bool attribute) {
    auto refuse = [&](char32_t c) {
        const QString element = open_.empty() ? QString() : QString::fromUtf8(open_.back().name);
        throw ESOAPError(QStringLiteral("Element '%1': character U+%2 cannot be sent in XML").arg(element).arg(uint(c), 4, 16, QLatin1Char('0')));
    };
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            switch (c) {
            case u'&': out_.append("&amp;"); break;
            case u'<': out_.append("&lt;"); break;
            case u'>': out_.append("&gt;"); break;
            case u'"': if (attribute) out_.append("&quot;"); else out_.append('"'); break;
            case u'\r': out_.append("&#13;"); break;  // a bare CR would be normalised away
            case u'\t':
            case u'\n':
                if (attribute) out_.append(c == u'\t' ? "&#9;" : "&#10;"); else out_.append(char(c));
                break;
            default:
                if (c < 0x20) refuse(c);
                out_.append(char(c));
            }
            continue;
        }
        char32_t cp = c;
        if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
            cp = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
        } else if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
            refuse(c);
        }
        if (latin1_) {
            if (cp <= 0xFF) out_.append(char(cp));
            else out_.append("&#").append(QByteArray::number(uint(cp))).append(';');
            continue;
        }
        if (cp < 0x800) {
            out_.append(char(0xC0 | (cp >> 6))).append(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out_.append(char(0xE0 | (cp >> 12))).append(char(0x80 | ((cp >> 6) & 0x3F))).append(char(0x80 | (cp & 0x3F)));
        } else {
            out_.append(char(0xF0 | (cp >> 18)))
                .append(char(0x80 | ((cp >> 12) & 0x3F)))
                .append(char(0x80 | ((cp >> 6) & 0x3F)))
                .append(char(0x80 | (cp & 0x3F)));
        }
    }
}

}  // namespace soap
