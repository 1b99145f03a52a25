/*
 * Builds log lines headed by the object's run-time class name and, in the raising variants, throws
 * once the line is logged. The formatting variants expand their arguments first and then take the
 * same route. The raising variants differ in whether the thrown text carries the class name or the
 * exception being handled goes on untouched.
 */
#include "frame/uTPadrao.h"

#include "frame/core/uException.h"
#include "frame/core/uFormat.h"
#include "frame/data/uConexao.h"
#include "frame/uLoggerSingleton.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

TPadrao::TPadrao() = default;

TLoggerSingleton& TPadrao::vLogger()
{
    return TLoggerSingleton::ObterInstancia();
}

TPadrao::~TPadrao() = default;

QString TPadrao::ClassName() const
{
    // typeid on *this follows the dynamic type, but inside a constructor or destructor it names
    // the class being built or torn down.
    const char* nome = typeid(*this).name();
    int status = 0;
    char* legivel = abi::__cxa_demangle(nome, nullptr, nullptr, &status);
    QString resultado = QString::fromUtf8(status == 0 && legivel ? legivel : nome);
    // The demangler allocates its result with malloc, so it is released with free, and only after
    // the text was copied; null is harmless here.
    std::free(legivel);
    const int ns = resultado.lastIndexOf(QLatin1String("::"));
    // Skips the two colons: for "a::TSaida", ns is 1 and mid(3) gives "TSaida".
    return ns >= 0 ? resultado.mid(ns + 2) : resultado;
}

QString TPadrao::Prefixo() const
{
    return u'[' + ClassName() + QLatin1String("] ");
}

void TPadrao::LogException(const QString& msg) const
{
    const QString texto = Prefixo() + msg;
    vLogger().RegistrarLog(texto, llError);
    throw Exception(texto);
}

void TPadrao::LogExceptionSemPrefixo(const QString& msg) const
{
    vLogger().RegistrarLog(Prefixo() + msg, llError);
    throw Exception(msg);
}

void TPadrao::LogExceptionExcetoQueda(const Exception& e) const
{
    if (TConexao::ErroDeConexao(e)) {
        LogError(e.Message());
        // A bare throw passes on the exception being handled with its type and code intact; called
        // outside a catch block it would end the program.
        throw;
    }
    LogException(e.Message());
}

void TPadrao::LogExceptionFmt(const QString& msg, const QVariantList& argumentos) const
{
    LogException(Format(msg, argumentos));
}

void TPadrao::LogFmt(const QString& msg, const QVariantList& argumentos) const
{
    vLogger().RegistrarLog(Prefixo() + Format(msg, argumentos), llInfo);
}

void TPadrao::LogWarnFmt(const QString& msg, const QVariantList& argumentos) const
{
    vLogger().RegistrarLog(Prefixo() + Format(msg, argumentos), llWarn);
}

void TPadrao::LogError(const QString& msg) const
{
    vLogger().RegistrarLog(Prefixo() + msg, llError);
}

void TPadrao::LogDebugFmt(const QString& msg, const QVariantList& argumentos) const
{
    vLogger().RegistrarLog(Prefixo() + Format(msg, argumentos), llDebug);
}
