-- date(base, modifier...) as SQLite knows it, so that shared views can add
-- months to today: date('now', 'localtime', '+6 months') gives today's local
-- date plus six months. Understood modifiers: 'now' / a date text as the base,
-- 'localtime' (ignored: LOCALTIMESTAMP is already local), and '+N unit' or
-- '-N unit' with unit day(s), month(s) or year(s).
CREATE FUNCTION date(VARIADIC args TEXT[]) RETURNS DATE
LANGUAGE plpgsql STABLE AS $$
DECLARE
    d DATE;
    m TEXT;
    i INTEGER;
BEGIN
    IF args[1] IS NULL THEN
        RETURN NULL;
    END IF;
    IF lower(args[1]) = 'now' THEN
        d := CAST(LOCALTIMESTAMP AS DATE);
    ELSE
        d := CAST(CAST(args[1] AS TIMESTAMP) AS DATE);
    END IF;
    FOR i IN 2 .. coalesce(array_length(args, 1), 1) LOOP
        m := lower(trim(args[i]));
        IF m IS NULL THEN
            RETURN NULL;
        END IF;
        IF m = 'localtime' OR m = 'utc' THEN
            CONTINUE;
        END IF;
        d := CAST(d + CAST(m AS INTERVAL) AS DATE);
    END LOOP;
    RETURN d;
END;
$$;
