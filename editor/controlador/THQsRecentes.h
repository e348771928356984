#pragma once

class THQ;

// The recent-books list, told of every book saved successfully.
class THQsRecentes {
public:
    virtual ~THQsRecentes() = default;
    virtual void RegistraHQRecente(const THQ& hq) = 0;
};
