import TaiXiu

BetArea { side: "Xiu"; script: "XiuClientArea"; startsOpen: false }
