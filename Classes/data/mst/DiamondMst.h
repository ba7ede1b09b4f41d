#pragma once
// One pack of the premium currency in the store, keyed by its store product id. Its name and
// description are master texts ("MST_DIAMOND_NAME_" and "MST_DIAMOND_DESC_" + product id);
// the file's values of both are not kept.

#include "engine/CCObject.h"

#include <string>

class DiamondMst : public engine::CCObject {
public:
    DiamondMst() = default;

    const std::string& getProductId() const { return productId; }
    void setProductId(const std::string& value) { productId = value; }
    std::string getName() const;
    void setName(const std::string& value) { (void)value; }
    int getPackValue1() const { return packValue1; }
    void setPackValue1(int value) { packValue1 = value; }
    const std::string& getPackText() const { return packText; }
    void setPackText(const std::string& value) { packText = value; }
    int getPackValue2() const { return packValue2; }
    void setPackValue2(int value) { packValue2 = value; }
    float getPrice() const { return price; }
    void setPrice(float value) { price = value; }
    int getStoneCount1() const { return stoneCount1; }
    void setStoneCount1(int value) { stoneCount1 = value; }
    int getStoneCount2() const { return stoneCount2; }
    void setStoneCount2(int value) { stoneCount2 = value; }
    std::string getDescription() const;
    void setDescription(const std::string& value) { (void)value; }

private:
    std::string productId;
    int packValue1 = 0;
    std::string packText;
    int packValue2 = 0;
    float price = 0.0f;
    int stoneCount1 = 0;
    int stoneCount2 = 0;
};
