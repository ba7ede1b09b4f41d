#pragma once
// The shared shape of the row readers of master tables: a new record at a row's first field,
// its fields set as they come, and the record handed to the table at the row's last field.

#include "Classes/net/BaseResponse.h"

template <class T>
class MstRowResponse : public BaseResponse {
public:
    explicit MstRowResponse(int option = 0) : BaseResponse(option) {}
    ~MstRowResponse() override { endRow(); }

protected:
    // The record of the row under way; a new one at field 0 (or when none is under way).
    T* rowRecord(int fieldIndex)
    {
        if (fieldIndex == 0 || current == nullptr) {
            endRow();
            current = new T();
        }
        return current;
    }
    // Drops the reader's reference to the row's record (the table keeps its own).
    void endRow()
    {
        if (current != nullptr) current->release();
        current = nullptr;
    }

private:
    T* current = nullptr;
};
