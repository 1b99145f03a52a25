/*
 * Decides which statement a test makes fail, records statement texts and holds the wait function
 * of the plain mode. All of that state sits behind one mutex, while the atomic flags in the class
 * let the query layer skip the lock when nothing is switched on. Armar resets the counters, Contar
 * advances them for each statement, and the getters read them until Armar or Desarmar clears them.
 */
#include "frame/data/uFalhaInjetada.h"

#include <QMutex>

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
    // The flag must be set before the move, which may leave pEspera empty.
    FSimples.store(static_cast<bool>(pEspera));
    esperaDoModoSimples() = std::move(pEspera);
}

void TFalhaInjetada::EsperarNoModoSimples(const QString& pTabela)
{
    std::function<void(const QString&)> espera;
    {
        TEstado& e = estado();
        QMutexLocker guarda(&e.Trava);
        // Copied under the lock but called after its release: the wait may block for long, and a
        // callback that used this class would deadlock on the non-recursive mutex.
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
    // Only switching on clears the list, so the texts stay readable after recording stops.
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

std::optional<TFalhaInjetada::TDisparo> TFalhaInjetada::Contar()
{
    TEstado& e = estado();
    QMutexLocker guarda(&e.Trava);
    // Checked again under the lock, since another thread may have fired the last failure or
    // disarmed after the caller read the flag.
    if (e.Alvo <= 0 || e.Disparos >= e.Vezes)
        return std::nullopt;
    const int n = ++e.Contados;
    if (n != e.Alvo)
        return std::nullopt;
    e.Disparou = true;
    // With Armar(3, tipo, 2), the third statement fails and the count returns to 0; the third one
    // after it fails too and clears the flag, leaving Contados at 3.
    if (++e.Disparos >= e.Vezes)
        FArmada.store(false);
    else
        e.Contados = 0;
    return TDisparo{e.Tipo, n};
}
