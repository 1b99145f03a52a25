#include "frame/data/uFalhaInjetada.h"

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"

#include <QMutex>

using namespace Qt::StringLiterals;

namespace {
struct TEstado
{
    QMutex Trava;
    int Alvo = 0;
    int Contados = 0;
    int Vezes = 1;
    int Disparos = 0;
    bool Disparou = false;
    TFalhaInjetada::TTipo Tipo = TFalhaInjetada::TTipo::Erro;
    QStringList Gravados;
};

TEstado& estado()
{
    static TEstado e;
    return e;
}

std::function<void(const QString&)>& esperaDoModoSimples()
{
    static std::function<void(const QString&)> espera;
    return espera;
}
} // namespace

void TFalhaInjetada::DefinirModoSimples(std::function<void(const QString& pTabela)> pEspera)
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    FSimples.store(static_cast<bool>(pEspera));
    esperaDoModoSimples() = std::move(pEspera);
}

void TFalhaInjetada::EsperarNoModoSimples(const QString& pTabela)
{
    std::function<void(const QString&)> espera;
    {
        TEstado& e = estado();
        QMutexLocker guarda(&e.Trava);
        espera = esperaDoModoSimples();
    }
    if (espera)
        espera(pTabela);
}

void TFalhaInjetada::Armar(int pComando, TTipo pTipo, int pVezes)
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    e.Alvo = pComando;
    e.Contados = 0;
    e.Vezes = pVezes;
    e.Disparos = 0;
    e.Disparou = false;
    e.Tipo = pTipo;
    FArmada.store(pComando > 0);
}

void TFalhaInjetada::Desarmar()
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    FArmada.store(false);
    e.Alvo = 0;
    e.Contados = 0;
    e.Vezes = 1;
    e.Disparos = 0;
    e.Disparou = false;
}

bool TFalhaInjetada::Disparou()
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    return e.Disparou;
}

int TFalhaInjetada::Disparos()
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    return e.Disparos;
}

int TFalhaInjetada::Contados()
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    return e.Contados;
}

void TFalhaInjetada::Gravar(bool pLigado)
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    if (pLigado)
        e.Gravados.clear();
    FGravando.store(pLigado);
}

QStringList TFalhaInjetada::Gravados()
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    return e.Gravados;
}

void TFalhaInjetada::Guardar(const QString& pSql)
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    e.Gravados << pSql;
}

void TFalhaInjetada::Contar(TConexao& pConexao, const QString& pSql)
{
    TEstado& e = estado();
    TTipo tipo;
    int n;
    {
        QMutexLocker guarda(&e.Trava);
        if (e.Alvo <= 0 || e.Disparos >= e.Vezes)
            return;
        n = ++e.Contados;
        if (n != e.Alvo)
            return;
        e.Disparou = true;
        tipo = e.Tipo;
        if (++e.Disparos >= e.Vezes)
            FArmada.store(false);
        else
            e.Contados = 0;
    }
    if (tipo == TTipo::QuedaDeConexao) {
        // The connection goes as the server's end would drop it; the statement then runs on
        // it and fails the way a real loss makes it fail.
        pConexao.Banco().close();
        return;
    }
    if (tipo == TTipo::Ocupado) {
        const bool postgres = pConexao.Backend() == TBackend::PostgreSQL;
        // As the query layer hands a real one on: the server's text stays in the log.
        const QString codigo = postgres ? u"40P01"_s : u"5"_s;
        const Exception conflito = TConexao::ErroDeConflito(pConexao.Backend(), codigo);
        throw Exception::DoBanco(conflito.Message() + u" (falha simulada no comando %1)"_s.arg(n), codigo);
    }
    if (tipo == TTipo::Unicidade) {
        const bool postgres = pConexao.Backend() == TBackend::PostgreSQL;
        throw Exception::DoBanco(
            (postgres ? u"duplicate key value violates unique constraint"_s : u"UNIQUE constraint failed"_s) +
                u" (falha simulada no comando %1)"_s.arg(n),
            postgres ? u"23505"_s : u"2067"_s);
    }
    throw Exception::DoBanco(u"Falha simulada no comando %1: %2"_s.arg(n).arg(pSql.simplified()),
                             pConexao.Backend() == TBackend::PostgreSQL ? u"XX000"_s : u"1"_s);
}
